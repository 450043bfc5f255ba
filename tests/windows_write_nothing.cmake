# The windows show the game and forward clicks: none of them writes the store or moves money,
# the rules do. Fails naming every line under SRC (the windows' folder) that does.
#   cmake -DSRC=<src/windows> -P windows_write_nothing.cmake
set(writes
    "SaveSetting\\("
    "DeleteSetting\\("
    "[.>](put|add|remove|setSealed)\\([ ]*(Key|Section)::"
    "(^|[^A-Za-z_])s\\.(put|add)\\("
    "[.>](earn|pay)\\("
    "awardLongService\\(")
file(GLOB_RECURSE sources ${SRC}/*.cpp ${SRC}/*.h)
set(found "")
foreach(source IN LISTS sources)
    # One list element per line: the semicolons of the code would split its lines.
    file(READ ${source} text)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        foreach(write IN LISTS writes)
            if(line MATCHES "${write}")
                string(APPEND found "${source}:${number}: ${line}\n")
                break()
            endif()
        endforeach()
    endforeach()
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "no window sources under ${SRC}")
endif()
if(found)
    message(FATAL_ERROR "A window writes the store or moves money; a rule should:\n${found}")
endif()
