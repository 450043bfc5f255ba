<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Bank</name>
    <message>
        <source>Please type the amount as a number of dollars, such as %1, using only the digits 0 to 9 and at most one decimal point.</source>
        <translation>Escribe la cantidad en dólares, por ejemplo %1, usando solo los dígitos del 0 al 9 y como mucho un punto decimal.</translation>
    </message>
    <message>
        <source>You cannot pay a negative amount. Please type how many dollars you would like to pay.</source>
        <translation>No puedes pagar una cantidad negativa. Escribe cuántos dólares quieres pagar.</translation>
    </message>
    <message>
        <source>You do not have that much money!</source>
        <translation>¡No tienes tanto dinero!</translation>
    </message>
    <message>
        <source>You only have $%1 in your %2!</source>
        <translation>¡Solo debes %1&#xa0;$ en tu %2!</translation>
    </message>
    <message>
        <source>You do not have $100 to deposit!</source>
        <translation>¡No tienes 100&#xa0;$ para depositar!</translation>
    </message>
    <message>
        <source>Pimble deposited $100.</source>
        <translation>Pimble depositó 100&#xa0;$.</translation>
    </message>
    <message>
        <source>You do not have $100 in your account sir.</source>
        <translation>No tienes 100&#xa0;$ en tu cuenta.</translation>
    </message>
    <message>
        <source>Pimble withdrew $100.</source>
        <translation>Pimble retiró 100&#xa0;$.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of loans, you cannot borrow any more money.</source>
        <translation>Ya tienes el máximo de préstamos, no puedes pedir más dinero.</translation>
    </message>
    <message>
        <source>Your loan has been accepted. Total amount payable $%1</source>
        <translation>Tu préstamo fue aprobado. Total a pagar: %1&#xa0;$</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 loans. You owe $%2. Interest is calculated when you sleep.</source>
        <translation>
            <numerusform>Tienes %1 préstamo. Debes %2&#xa0;$. Los intereses se calculan cuando duermes.</numerusform>
            <numerusform>Tienes %1 préstamos. Debes %2&#xa0;$. Los intereses se calculan cuando duermes.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have any loans at the moment.</source>
        <translation>Ahora mismo no tienes ningún préstamo.</translation>
    </message>
    <message>
        <source>How much would you like to pay off your loan?</source>
        <translation>¿Cuánto quieres pagar de tu préstamo?</translation>
    </message>
    <message>
        <source>Pay money off loan...</source>
        <translation>Pagar el préstamo...</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>préstamo</translation>
    </message>
    <message>
        <source>Your loan has been finalised...thankyou for using the LOCAL BANK!</source>
        <translation>Tu préstamo está saldado... ¡gracias por usar LOCAL BANK!</translation>
    </message>
    <message>
        <source>You now have $%1 left to pay off</source>
        <translation>Ahora te quedan %1&#xa0;$ por pagar</translation>
    </message>
    <message>
        <source>You do not owe any rent at the moment!</source>
        <translation>¡Ahora mismo no debes alquiler!</translation>
    </message>
    <message>
        <source>How much would you like to pay off your rent account?</source>
        <translation>¿Cuánto quieres pagar en tu cuenta de alquiler?</translation>
    </message>
    <message>
        <source>Pay money into rent account...</source>
        <translation>Pagar en la cuenta de alquiler...</translation>
    </message>
    <message>
        <source>rent account</source>
        <translation>cuenta de alquiler</translation>
    </message>
    <message>
        <source>Your rent is now paid in full. Thankyou!</source>
        <translation>Tu alquiler ya está pagado por completo. ¡Gracias!</translation>
    </message>
    <message>
        <source>You now have $%1 owing in your rent account.</source>
        <translation>Ahora debes %1&#xa0;$ en tu cuenta de alquiler.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>&amp;Return...</source>
        <translation>&amp;Volver...</translation>
    </message>
</context>
<context>
    <name>DesktopNotices</name>
    <message>
        <source>Give him a meal, or the game ends.</source>
        <translation>Dale de comer o la partida termina.</translation>
    </message>
    <message>
        <source>Cheer him up, or the game ends.</source>
        <translation>Anímalo o la partida termina.</translation>
    </message>
    <message>
        <source>Clean his home, or the game ends.</source>
        <translation>Limpia su casa o la partida termina.</translation>
    </message>
    <message>
        <source>Show Pimble</source>
        <translation>Ver a Pimble</translation>
    </message>
    <message>
        <source>Pay it at the LOCAL BANK before the next rent falls due.</source>
        <translation>Págalo en LOCAL BANK antes de que venza el próximo alquiler.</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Still playing</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Went hungry</source>
        <translation>Pasó hambre</translation>
    </message>
    <message>
        <source>Too unhappy</source>
        <translation>Demasiado triste</translation>
    </message>
    <message>
        <source>Home too dirty</source>
        <translation>Casa muy sucia</translation>
    </message>
    <message>
        <source>Evicted for rent</source>
        <translation>Desalojado por el alquiler</translation>
    </message>
    <message>
        <source>Seized by the bank</source>
        <translation>Embargado por el banco</translation>
    </message>
    <message>
        <source>Ran out of cash</source>
        <translation>Se quedó sin efectivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciada</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Ilegible</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>no se puede crear su carpeta %1</translation>
    </message>
    <message>
        <source>the file %1 was written by a newer Pimbleton</source>
        <translation>el archivo %1 lo escribió un Pimbleton más nuevo</translation>
    </message>
    <message>
        <source>the file %1 is read-only and of an older kind</source>
        <translation>el archivo %1 es de solo lectura y de un tipo antiguo</translation>
    </message>
    <message>
        <source>the file %1 cannot be used and cannot be put aside</source>
        <translation>el archivo %1 no se puede usar ni apartar</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary was damaged. It has been put aside as %1, and a new diary begins today.</source>
        <translation>El diario de Pimble estaba dañado. Se apartó como %1 y hoy empieza un diario nuevo.</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary could not be written the way Pimbleton keeps it. It has been put aside as %1, and a new diary begins today.</source>
        <translation>El diario de Pimble no se podía escribir como lo lleva Pimbleton. Se apartó como %1 y hoy empieza un diario nuevo.</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary cannot keep the story of this game: %1. You can go on playing; the diary misses what happens until it can be written again.</source>
        <translation>El diario de Pimble no puede guardar la historia de esta partida: %1. Puedes seguir jugando; el diario se perderá lo que pase hasta que se pueda volver a escribir.</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>el archivo %1 es de solo lectura</translation>
    </message>
    <message>
        <source>another program is using the file %1</source>
        <translation>otro programa está usando el archivo %1</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <translation>el disco donde está %1 está lleno</translation>
    </message>
    <message>
        <source>the file %1 may not be written</source>
        <translation>no se permite escribir el archivo %1</translation>
    </message>
    <message>
        <source>the file %1 is damaged</source>
        <translation>el archivo %1 está dañado</translation>
    </message>
    <message>
        <source>the file %1 is not laid out as Pimbleton keeps it</source>
        <translation>el archivo %1 no está organizado como lo lleva Pimbleton</translation>
    </message>
    <message>
        <source>the file %1 cannot be read or written</source>
        <translation>el archivo %1 no se puede leer ni escribir</translation>
    </message>
</context>
<context>
    <name>DiaryGamesModel</name>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Best job</source>
        <translation>Mejor trabajo</translation>
    </message>
    <message>
        <source>Done %</source>
        <translation>Hecho %</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Cómo terminó</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
</context>
<context>
    <name>Employment</name>
    <message>
        <source>There is no time left to for an interview!</source>
        <translation>¡No queda tiempo para una entrevista!</translation>
    </message>
    <message>
        <source>I&apos;m sorry but your not suitable for this position!</source>
        <translation>¡Lo siento, pero no eres adecuado para este puesto!</translation>
    </message>
    <message>
        <source>There is no time left to work!</source>
        <translation>¡No queda tiempo para trabajar!</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Pimbleton cannot save your game: the disk is full. The file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Make room on the disk: Pimbleton keeps trying to save.</source>
        <translation>Pimbleton no puede guardar tu partida: el disco está lleno. No se puede escribir el archivo %1. Puedes seguir jugando, pero lo que pase desde ahora podría perderse cuando Pimbleton se cierre. Libera espacio en el disco: Pimbleton sigue intentando guardar.</translation>
    </message>
    <message>
        <source>Pimbleton cannot save your game: the file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Check that the file and its folder may be written to.</source>
        <translation>Pimbleton no puede guardar tu partida: no se puede escribir el archivo %1. Puedes seguir jugando, pero lo que pase desde ahora podría perderse cuando Pimbleton se cierre. Comprueba que se pueda escribir en el archivo y en su carpeta.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>¡Gracias por usar Pimbleton!</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>The rent is due.</source>
        <translation>Hay que pagar el alquiler.</translation>
    </message>
    <message>
        <source>Pimble is hungry!</source>
        <translation>¡Pimble tiene hambre!</translation>
    </message>
    <message>
        <source>Pimble is unhappy!</source>
        <translation>¡Pimble está triste!</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty!</source>
        <translation>¡La casa de Pimble está sucia!</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>en su lugar hay algo que no es un archivo</translation>
    </message>
    <message>
        <source>Pimbleton is not allowed to read it</source>
        <translation>Pimbleton no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>the disk could not read it</source>
        <translation>el disco no pudo leerlo</translation>
    </message>
    <message>
        <source>Pimbleton cannot read your saved game in the file %1: %2.

Nothing has been changed: Pimbleton leaves the file as it is and will now close. Once the file can be read again, Pimble carries on where he was. To begin a new game instead, move the file away.</source>
        <translation>Pimbleton no puede leer tu partida guardada en el archivo %1: %2.

No se cambió nada: Pimbleton deja el archivo como está y ahora se cerrará. Cuando el archivo se pueda leer de nuevo, Pimble seguirá donde estaba. Si prefieres empezar una partida nueva, mueve el archivo a otro lugar.</translation>
    </message>
    <message>
        <source>Hard mode selected.</source>
        <translation>Modo difícil elegido.</translation>
    </message>
    <message>
        <source>Easy mode selected.</source>
        <translation>Modo fácil elegido.</translation>
    </message>
    <message>
        <source>Your rent is now due...please visit the bank and pay.</source>
        <translation>Ya hay que pagar tu alquiler... ve al banco a pagarlo, por favor.</translation>
    </message>
    <message>
        <source>Im not hungry at the moment.</source>
        <translation>Ahora mismo no tengo hambre.</translation>
    </message>
    <message>
        <source>You do not have any food! Please visit the LOCAL STORE and buy some.</source>
        <translation>¡No tienes comida! Ve a LOCAL STORE y compra algo.</translation>
    </message>
    <message>
        <source>MMM Yum! Thankyou!</source>
        <translation>¡MMM, qué rico! ¡Gracias!</translation>
    </message>
    <message>
        <source>It&apos;s not time for me to sleep yet!</source>
        <translation>¡Todavía no es hora de dormir!</translation>
    </message>
    <message>
        <source>Pimble doesn&apos;t have a computer, so he can&apos;t talk.</source>
        <translation>Pimble no tiene computadora, así que no puede hablar.</translation>
    </message>
    <message>
        <source>You have not paid your rent so you have been kicked out of your home.</source>
        <translation>No pagaste el alquiler, así que te echaron de tu casa.</translation>
    </message>
    <message>
        <source>You have not finalised your loan so the bank has taken everything you own.</source>
        <translation>No saldaste tu préstamo, así que el banco se quedó con todo lo que tienes.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>You don&apos;t have time left to clean!</source>
        <translation>¡No te queda tiempo para limpiar!</translation>
    </message>
    <message>
        <source>You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.</source>
        <translation>No tienes limpiador, ve a EZI CLEANING SERVICE y compra un poco.</translation>
    </message>
    <message>
        <source>Wow! What a difference a little cleaning solution does!</source>
        <translation>¡Guau! ¡Qué diferencia hace un poco de limpiador!</translation>
    </message>
    <message>
        <source>You haven&apos;t ordered the cleaning service, please visit EZI CLEANING SERVICE.</source>
        <translation>No pediste el servicio de limpieza, ve a EZI CLEANING SERVICE.</translation>
    </message>
    <message>
        <source>Wow! They did a fantastic job!</source>
        <translation>¡Guau! ¡Hicieron un trabajo fantástico!</translation>
    </message>
    <message>
        <source>You don&apos;t have time to relax!</source>
        <translation>¡No tienes tiempo para descansar!</translation>
    </message>
    <message>
        <source>Ahhhh....that&apos;s much better</source>
        <translation>Ahhhh.... así está mucho mejor</translation>
    </message>
</context>
<context>
    <name>JobLadder</name>
    <message>
        <source>Cleaner</source>
        <translation>Limpiador</translation>
    </message>
    <message>
        <source>Register Operator</source>
        <translation>Cajero</translation>
    </message>
    <message>
        <source>Line Supervisor</source>
        <translation>Supervisor de línea</translation>
    </message>
    <message>
        <source>Assistant Manager</source>
        <translation>Subgerente</translation>
    </message>
    <message>
        <source>Bank Manager</source>
        <translation>Gerente de banco</translation>
    </message>
    <message>
        <source>Professional Performer</source>
        <translation>Artista de circo</translation>
    </message>
    <message>
        <source>Congratulations! You got the Job! We pay $%1 per hour.</source>
        <translation>¡Felicidades! ¡Tienes el trabajo! Pagamos %1&#xa0;$ por hora.</translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation>DESEMPLEADO</translation>
    </message>
</context>
<context>
    <name>Mood</name>
    <message>
        <source>Pimble is very hungry</source>
        <translation>Pimble tiene mucha hambre</translation>
    </message>
    <message>
        <source>Pimble is hungry</source>
        <translation>Pimble tiene hambre</translation>
    </message>
    <message>
        <source>Pimble is very unhappy</source>
        <translation>Pimble está muy triste</translation>
    </message>
    <message>
        <source>Pimble is unhappy</source>
        <translation>Pimble está triste</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is very dirty</source>
        <translation>La casa de Pimble está muy sucia</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty</source>
        <translation>La casa de Pimble está sucia</translation>
    </message>
    <message>
        <source>Pimble is tired</source>
        <translation>Pimble está cansado</translation>
    </message>
    <message>
        <source>Pimble is delighted</source>
        <translation>Pimble está encantado</translation>
    </message>
    <message>
        <source>Pimble is content</source>
        <translation>Pimble está contento</translation>
    </message>
    <message>
        <source>%1 - 1 second left</source>
        <translation>%1 - queda 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %2 seconds left</source>
        <translation>
            <numerusform>%1 - queda %2 segundo</numerusform>
            <numerusform>%1 - quedan %2 segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PauseWindow</name>
    <message>
        <source> Paused</source>
        <translation> En pausa</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Pimble is waiting for you</source>
        <translation>Pimble te está esperando</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Seguir jugando</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Computer</source>
        <translation>Computadora</translation>
    </message>
    <message>
        <source>Pimble now has a computer! You can communicate with your friends!</source>
        <translation>¡Pimble ya tiene computadora! ¡Puedes hablar con tus amigos!</translation>
    </message>
    <message>
        <source>You already have a computer Pimble!</source>
        <translation>¡Ya tienes una computadora, Pimble!</translation>
    </message>
    <message>
        <source>Fridge</source>
        <translation>Refrigerador</translation>
    </message>
    <message>
        <source>Pimble now has a fridge! You can store food safely in there.</source>
        <translation>¡Pimble ya tiene refrigerador! Ahí la comida se conserva bien.</translation>
    </message>
    <message>
        <source>You already have a fridge Pimble!</source>
        <translation>¡Ya tienes un refrigerador, Pimble!</translation>
    </message>
    <message>
        <source>Washing Machine</source>
        <translation>Lavadora</translation>
    </message>
    <message>
        <source>Pimble now has a Washing Machine! Clean clothes make you happy and healthy.</source>
        <translation>¡Pimble ya tiene lavadora! La ropa limpia te hace feliz y te mantiene sano.</translation>
    </message>
    <message>
        <source>You already have a Washing Machine Pimble!</source>
        <translation>¡Ya tienes una lavadora, Pimble!</translation>
    </message>
    <message>
        <source>Purchase Solution @</source>
        <translation>Comprar limpiador @</translation>
    </message>
    <message>
        <source>Pimble purchased Cleaning Solution.</source>
        <translation>Pimble compró limpiador.</translation>
    </message>
    <message>
        <source>Home Service @</source>
        <translation>Limpieza a domicilio @</translation>
    </message>
    <message>
        <source>Pimble purchased Home Service.</source>
        <translation>Pimble contrató la limpieza a domicilio.</translation>
    </message>
    <message>
        <source>Purchase Groceries @</source>
        <translation>Comprar comida @</translation>
    </message>
    <message>
        <source>Pimble purchased groceries.</source>
        <translation>Pimble compró comida.</translation>
    </message>
    <message>
        <source>Because you don&apos;t have a fridge, most of your food has perished.</source>
        <translation>Como no tienes refrigerador, casi toda tu comida se echó a perder.</translation>
    </message>
    <message>
        <source>Purchase Magazine @</source>
        <translation>Comprar revista @</translation>
    </message>
    <message>
        <source>Pimble purchased a magazine.</source>
        <translation>Pimble compró una revista.</translation>
    </message>
    <message>
        <source>Purchase Lollies @</source>
        <translation>Comprar caramelos @</translation>
    </message>
    <message>
        <source>MMM Yum!</source>
        <translation>¡MMM, qué rico!</translation>
    </message>
    <message>
        <source>Watch the Circus</source>
        <translation>Ver el circo</translation>
    </message>
    <message>
        <source>That was fantastic!</source>
        <translation>¡Estuvo fantástico!</translation>
    </message>
    <message>
        <source>You do not have enough money to watch the circus.</source>
        <translation>No tienes suficiente dinero para ver el circo.</translation>
    </message>
    <message>
        <source>Buy Fairy Floss</source>
        <translation>Algodón de azúcar</translation>
    </message>
    <message>
        <source>You do not have enough money to purchase that.</source>
        <translation>No tienes suficiente dinero para comprar eso.</translation>
    </message>
</context>
<context>
    <name>StatusField</name>
    <message>
        <source>Good</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Hungry!</source>
        <translation>Hambre</translation>
    </message>
    <message>
        <source>Unhappy</source>
        <translation>Triste</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>1 hour left</source>
        <translation>queda 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours left</source>
        <translation>
            <numerusform>queda %1 hora</numerusform>
            <numerusform>quedan %1 horas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - %2 - $%3 funds</source>
        <translation>%1 - %2 - dinero: %3&#xa0;$</translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>An egg</source>
        <translation>Un huevo</translation>
    </message>
    <message>
        <source>The virtual pet who lives on your desktop</source>
        <translation>La mascota virtual que vive en tu escritorio</translation>
    </message>
</context>
<context>
    <name>Workplace</name>
    <message>
        <source> Welcome to LILYPILY CIRCUS</source>
        <translation> Bienvenido a LILYPILY CIRCUS</translation>
    </message>
    <message>
        <source>Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a ticket?</source>
        <translation>¡Bienvenido a LILYPILY CIRCUS! ¡Tenemos funciones todo el día, todos los días! ¿Por qué no compras una entrada?</translation>
    </message>
    <message>
        <source>Circus tent</source>
        <translation>Carpa de circo</translation>
    </message>
    <message>
        <source> Welcome to EZI CLEANING SERVICE</source>
        <translation> Bienvenido a EZI CLEANING SERVICE</translation>
    </message>
    <message>
        <source>Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution for only $17.95!</source>
        <translation>¡Hola! Bienvenido a EZI CLEANING SERVICE. ¡Tenemos limpiador para la casa por solo 17,95&#xa0;$!</translation>
    </message>
    <message>
        <source>Cleaning sponge</source>
        <translation>Esponja</translation>
    </message>
    <message>
        <source> Welcome to DISCOUNT ELECTRIC</source>
        <translation> Bienvenido a DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Good Day Sir, We have extremely cheap appliances for your home! Borrow money if you can because these prices can&apos;t last!</source>
        <translation>¡Buenos días! ¡Tenemos electrodomésticos baratísimos para tu casa! Pide un préstamo si puedes, ¡estos precios no van a durar!</translation>
    </message>
    <message>
        <source>Electric plug</source>
        <translation>Enchufe</translation>
    </message>
    <message>
        <source> Welcome to THE FACTORY</source>
        <translation> Bienvenido a THE FACTORY</translation>
    </message>
    <message>
        <source>Hello Sir, how can we help you today? If you have any questions don&apos;t hesitate to ask me.</source>
        <translation>¡Hola! ¿En qué te podemos ayudar hoy? Si tienes alguna pregunta, no dudes en hacérmela.</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>La fábrica</translation>
    </message>
    <message>
        <source> Welcome to the LOCAL STORE</source>
        <translation> Bienvenido a LOCAL STORE</translation>
    </message>
    <message>
        <source>Hello! Welcome to the LOCAL STORE. We have banana&apos;s on sale this week for 99c per kilo!</source>
        <translation>¡Hola! Bienvenido a LOCAL STORE. ¡Esta semana tenemos bananas en oferta a 99 centavos el kilo!</translation>
    </message>
    <message>
        <source>Shopping cart</source>
        <translation>Carrito de compras</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Entrevista...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Trabajar</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About Pimbleton</source>
        <translation> Acerca de Pimbleton</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Instala la fuente TAHOMA para jugar a Pimbleton</translation>
    </message>
    <message>
        <source>Made with care by the Pimbleton developers</source>
        <translation>Hecho con cariño por los desarrolladores de Pimbleton</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>The Pimbleton developers</source>
        <translation>Los desarrolladores de Pimbleton</translation>
    </message>
    <message>
        <source>Graphics / Design</source>
        <translation>Gráficos / Diseño</translation>
    </message>
    <message>
        <source>The Pimbleton developers
Pictures: Twemoji, CC-BY 4.0</source>
        <translation>Los desarrolladores de Pimbleton
Imágenes: Twemoji, CC-BY 4.0</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Special Thanks</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Everyone who plays Pimbleton</source>
        <translation>Todos los que juegan a Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmBank</name>
    <message>
        <source> Welcome to the LOCAL BANK</source>
        <translation> Bienvenido a LOCAL BANK</translation>
    </message>
    <message>
        <source>The LOCAL BANK</source>
        <translation>LOCAL BANK</translation>
    </message>
    <message>
        <source>Hello and welcome to the LOCAL BANK. Your first loan is Interest Free for the first day! Interest is calculated daily afterwards.</source>
        <translation>Hola y bienvenido a LOCAL BANK. ¡Tu primer préstamo no tiene intereses el primer día! Después, los intereses se calculan cada día.</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depositar</translation>
    </message>
    <message>
        <source>Put $100 of Pimble&apos;s funds into his account</source>
        <translation>Poner 100&#xa0;$ del dinero de Pimble en su cuenta</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Take $100 out of Pimble&apos;s account</source>
        <translation>Sacar 100&#xa0;$ de la cuenta de Pimble</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Borrow $1000 from the bank (at most five loans)</source>
        <translation>Pedir 1000&#xa0;$ al banco (cinco préstamos como máximo)</translation>
    </message>
    <message>
        <source>Current Rate</source>
        <translation>Tasa actual</translation>
    </message>
    <message>
        <source>Current rate: %1%</source>
        <translation>Tasa actual: %1%</translation>
    </message>
    <message>
        <source>Loan Information</source>
        <translation>Info de préstamos</translation>
    </message>
    <message>
        <source>How many loans Pimble has and how much he owes</source>
        <translation>Cuántos préstamos tiene Pimble y cuánto debe</translation>
    </message>
    <message>
        <source>Pay money into Loan</source>
        <translation>Pagar el préstamo</translation>
    </message>
    <message>
        <source>Pay money off Pimble&apos;s loans</source>
        <translation>Pagar parte de los préstamos de Pimble</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Alquiler adeudado:</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Alquiler adeudado: %1</translation>
    </message>
    <message>
        <source>Pay money in Rent Account</source>
        <translation>Pagar el alquiler</translation>
    </message>
    <message>
        <source>Pay the rent Pimble owes</source>
        <translation>Pagar el alquiler que debe Pimble</translation>
    </message>
    <message>
        <source>Account: $</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Account: $%1</source>
        <translation>Cuenta: %1</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Dinero:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Dinero: %1</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Entrevista...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Trabajar</translation>
    </message>
</context>
<context>
    <name>frmCircus</name>
    <message>
        <source>Circus light</source>
        <translation>Luz del circo</translation>
    </message>
</context>
<context>
    <name>frmCleaner</name>
    <message>
        <source>Home Service cleans your home without fuss!</source>
        <translation>¡Limpieza a domicilio: tu casa impecable!</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Funds</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Felicidad</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Cleanliness</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source> Pimble&apos;s Diary</source>
        <translation> El diario de Pimble</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Pimble&apos;s Diary</source>
        <translation>El diario de Pimble</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Funds $</source>
        <translation>Dinero ($)</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>Each night Pimble sleeps, a page of this game is written here.</source>
        <translation>Cada noche que Pimble duerme, aquí se escribe una página de esta partida.</translation>
    </message>
</context>
<context>
    <name>frmEnd</name>
    <message>
        <source> Game Over</source>
        <translation> Fin de la partida</translation>
    </message>
    <message>
        <source>Pimble is sad</source>
        <translation>Pimble está triste</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DEL JUEGO</translation>
    </message>
    <message>
        <source>You have neglected Pimble and because of this he has gone to find a new owner. If you really want him to come back to you, click &apos;RESTART&apos; and he will give you another chance. If you wish to return to Windows, click &apos;EXIT&apos;</source>
        <translation>Descuidaste a Pimble y por eso se fue a buscar un nuevo dueño. Si de verdad quieres que vuelva contigo, haz clic en «REINICIAR» y te dará otra oportunidad. Si quieres volver al escritorio, haz clic en «SALIR»</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton!</source>
        <translation>¡Gracias por jugar a Pimbleton!</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary</source>
        <translation>&amp;Diario de Pimble</translation>
    </message>
    <message>
        <source>Pimble went hungry for too long: he had nothing to eat.</source>
        <translation>Pimble pasó hambre demasiado tiempo: no tenía nada que comer.</translation>
    </message>
    <message>
        <source>Pimble was unhappy for too long: nothing cheered him up.</source>
        <translation>Pimble estuvo triste demasiado tiempo: nada lo animó.</translation>
    </message>
    <message>
        <source>Pimble&apos;s home stayed dirty for too long: nobody cleaned it.</source>
        <translation>La casa de Pimble estuvo sucia demasiado tiempo: nadie la limpió.</translation>
    </message>
    <message>
        <source>Pimble was evicted: the rent was not paid in time.</source>
        <translation>Desalojaron a Pimble: el alquiler no se pagó a tiempo.</translation>
    </message>
    <message>
        <source>The LOCAL BANK seized everything: Pimble owed it more than $10000.</source>
        <translation>El LOCAL BANK se quedó con todo: Pimble le debía más de 10000&#xa0;$.</translation>
    </message>
    <message>
        <source>Pimble ran out of cash: his funds fell below $0.</source>
        <translation>Pimble se quedó sin efectivo: su dinero bajó de 0&#xa0;$.</translation>
    </message>
</context>
<context>
    <name>frmFactory</name>
    <message>
        <source>THE FACTORY does not offer any services it just manufactures confectionary. If you would like to apply for a job...you need to have an interview with the Manager.</source>
        <translation>THE FACTORY no ofrece ningún servicio, solo fabrica dulces. Si quieres pedir trabajo... tienes que hacer una entrevista con el gerente.</translation>
    </message>
</context>
<context>
    <name>frmFinish</name>
    <message>
        <source> Congratulations...</source>
        <translation> Felicidades...</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>¡Fantástico!</translation>
    </message>
    <message>
        <source>You have succeeded! Pimble has made it to the top! Not only does he have a great job, but also a great master, thankyou for looking after Pimble.</source>
        <translation>¡Lo lograste! ¡Pimble llegó a lo más alto! No solo tiene un gran trabajo, también tiene un gran dueño. Gracias por cuidar a Pimble.</translation>
    </message>
    <message>
        <source>You can keep playing Pimble, because your score can always be improved. Send the score below to the Pimbleton developers by e-mail and we will send you our hints and tips.</source>
        <translation>Puedes seguir jugando con Pimble, porque tus puntos siempre se pueden mejorar. Envía los puntos de abajo por correo a los desarrolladores de Pimbleton y te mandaremos nuestros trucos y consejos.</translation>
    </message>
    <message>
        <source>THANKYOU FOR PLAYING!</source>
        <translation>¡GRACIAS POR JUGAR!</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>PUNTOS:</translation>
    </message>
    <message>
        <source>Balloons</source>
        <translation>Globos</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Aim of the Game
The aim of the game is to get a job, earn money and be happy and content.</source>
        <translation>Objetivo del juego
El objetivo del juego es conseguir un trabajo, ganar dinero y ser feliz.</translation>
    </message>
    <message>
        <source>What do I do?
In order to succeed you to to first get a job. To get a job you must have an interview. You can get a job at any of the buildings in town, just click on a store/service and then &apos;Interview&apos;. If you are accepted you will then be able to work. Each time you click the &apos;Work&apos; button an hour of time will be used and the wage will be directly paid to you in cash. However the more you work, the more unhappy you become.</source>
        <translation>¿Qué tengo que hacer?
Para triunfar, primero necesitas un trabajo. Para conseguir trabajo tienes que hacer una entrevista. Puedes trabajar en cualquiera de los edificios de la ciudad: haz clic en una tienda o servicio y luego en «Entrevista». Si te aceptan, podrás trabajar. Cada vez que haces clic en el botón «Trabajar» se usa una hora y te pagan el sueldo en efectivo al momento. Pero cuanto más trabajas, menos feliz eres.</translation>
    </message>
    <message>
        <source>Cleaning Solution? Where do I get that!
Cleaning Solution is required to clean your home. Each bottle of Cleaning Solution will clean 25% of the house and require an hour of time. If you choose home cleaning, the entire home is cleaned and no time is used. Cleaning Solution and Home Cleaning are available from EZI CLEANING SERVICE in town.</source>
        <translation>¿Limpiador? ¿Dónde lo consigo?
Necesitas limpiador para limpiar tu casa. Cada botella de limpiador limpia el 25% de la casa y lleva una hora. Si eliges la limpieza a domicilio, se limpia toda la casa y no se usa nada de tiempo. El limpiador y la limpieza a domicilio se venden en EZI CLEANING SERVICE, en la ciudad.</translation>
    </message>
    <message>
        <source>How come my food only lasts for one serving?
Food perishes quickly without a refridgerator, so save your money and purchase one as soon as possible to avoid big grocery bills.</source>
        <translation>¿Por qué mi comida solo dura una porción?
Sin refrigerador, la comida se echa a perder enseguida, así que ahorra y compra uno cuanto antes para no gastar tanto en comida.</translation>
    </message>
    <message>
        <source>I&apos;ve been working for a long time, how come I still can&apos;t get a new job?
Everytime you get a new job, you need to have so many more hours experience to progress to the next...just be patient and keep working.</source>
        <translation>Llevo mucho tiempo trabajando, ¿por qué todavía no consigo otro trabajo?
Con cada trabajo nuevo necesitas muchas más horas de experiencia para pasar al siguiente... ten paciencia y sigue trabajando.</translation>
    </message>
    <message>
        <source>The diffuculty levels don&apos;t really seem to do anything!
Easy mode is the default play mode. If you are finding Pimbleton quite easy to play, try the Hard mode. Hard mode speeds up the time of everything so days are shorter and time passes quicker.</source>
        <translation>¡Los niveles de dificultad no parecen cambiar nada!
El modo fácil es el modo normal. Si Pimbleton te parece bastante fácil, prueba el modo difícil. El modo difícil acelera todo: los días son más cortos y el tiempo pasa más rápido.</translation>
    </message>
    <message>
        <source>I seem to be doing something wrong! The game always ends suddenly!
You must check to see that Pimble&apos;s house is always clean and tidy, he is fed well and that you have all your bills paid on time.</source>
        <translation>¡Creo que hago algo mal! ¡La partida siempre termina de repente!
Asegúrate de que la casa de Pimble esté siempre limpia y ordenada, de que coma bien y de que pagues todas tus cuentas a tiempo.</translation>
    </message>
    <message>
        <source>What do the games do for Pimble?
The games give your points a boost. To play the Magic 8 Ball game just type in a question and press enter. The answer to your question will be displayed. To play the Egg game click and hold down each button to change the speed and angle. The aim is to get the egg on the line.</source>
        <translation>¿Para qué le sirven los juegos a Pimble?
Los juegos te dan puntos extra. Para jugar con la Bola 8 mágica, escribe una pregunta y presiona Enter. Verás la respuesta a tu pregunta. Para jugar al Lanzahuevos, haz clic y mantén presionado cada botón para cambiar la velocidad y el ángulo. El objetivo es llevar el huevo hasta la línea.</translation>
    </message>
    <message>
        <source>How can I reach the makers of Pimbleton?
Write to the Pimbleton developers at %1, or visit %2 for news and updates.</source>
        <translation>¿Cómo contacto con los creadores de Pimbleton?
Escribe a los desarrolladores de Pimbleton a %1 o visita %2 para ver novedades y actualizaciones.</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton for Windows 95/98/NT</source>
        <translation>Gracias por jugar a Pimbleton para Windows 95/98/NT</translation>
    </message>
    <message>
        <source> Pimble Help...</source>
        <translation> Ayuda de Pimble...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton</source>
        <translation>Gracias por jugar a Pimbleton</translation>
    </message>
    <message>
        <source>For further help, write to the Pimbleton developers at %1</source>
        <translation>Si necesitas más ayuda, escribe a los desarrolladores de Pimbleton a %1</translation>
    </message>
    <message>
        <source>How does Pimble get through his first hours?</source>
        <translation>¿Cómo pasa Pimble sus primeras horas?</translation>
    </message>
</context>
<context>
    <name>frmHome</name>
    <message>
        <source> Welcome HOME Pimble</source>
        <translation> Bienvenido a CASA, Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s home</source>
        <translation>La casa de Pimble</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Home. Please keep it clean and tidy...and pay the rent each week!</source>
        <translation>Bienvenido a la casa de Pimble. Mantenla limpia y ordenada... ¡y paga el alquiler cada semana!</translation>
    </message>
    <message>
        <source>Weekly Rent: $</source>
        <translation>Alquiler semanal:</translation>
    </message>
    <message>
        <source>Weekly rent: $%1</source>
        <translation>Alquiler semanal: %1</translation>
    </message>
    <message>
        <source>Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, interest will accumulate and we will be forced to take your belongings.</source>
        <translation>El alquiler se paga cada semana, en efectivo, en LOCAL BANK. Si no pagas, se acumulan intereses y tendremos que llevarnos tus cosas.</translation>
    </message>
    <message>
        <source>Cleaning Solution</source>
        <translation>Limpiador</translation>
    </message>
    <message numerus="yes">
        <source>bottles.</source>
        <translation>
            <numerusform>botella.</numerusform>
            <numerusform>botellas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaning solution: %1 bottles</source>
        <translation>
            <numerusform>Limpiador: %1 botella</numerusform>
            <numerusform>Limpiador: %1 botellas</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanliness:</source>
        <translation>Limpieza:</translation>
    </message>
    <message>
        <source>Cleanliness: %1%</source>
        <translation>Limpieza: %1%</translation>
    </message>
    <message>
        <source>Cleaning solution</source>
        <translation>Limpiador</translation>
    </message>
    <message>
        <source>CLEAN</source>
        <translation>LIMPIAR</translation>
    </message>
    <message>
        <source>Clean the home with a bottle of solution (2 hours)</source>
        <translation>Limpiar la casa con una botella de limpiador (2 horas)</translation>
    </message>
    <message>
        <source>Cleaning service</source>
        <translation>Servicio de limpieza</translation>
    </message>
    <message>
        <source>USE CLEANING SERVICE</source>
        <translation>USAR SERVICIO DE LIMPIEZA</translation>
    </message>
    <message>
        <source>Have the cleaning service you ordered clean the home</source>
        <translation>Hacer que el servicio de limpieza que pediste limpie la casa</translation>
    </message>
    <message>
        <source>R&amp;elax</source>
        <translation>&amp;Relajarse</translation>
    </message>
    <message>
        <source>Put the feet up for 2 hours</source>
        <translation>Poner los pies en alto durante 2 horas</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source> Information...</source>
        <translation> Información...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>This information does not affect the game in any way and is provided purely as a guide to your success.</source>
        <translation>Esta información no cambia nada en el juego; solo sirve como guía para ver cómo te va.</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Points are determined by time, happiness etc.</source>
        <translation>Los puntos dependen del tiempo, la felicidad, etc.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation>Tiempo de juego:</translation>
    </message>
    <message>
        <source>Time the current game has been open (seconds).</source>
        <translation>Tiempo que lleva abierta la partida actual (segundos).</translation>
    </message>
    <message numerus="yes">
        <source>Playing time: %1 seconds</source>
        <translation>
            <numerusform>Tiempo de juego: %1 segundo</numerusform>
            <numerusform>Tiempo de juego: %1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>The rating Pimble has given you (1-10).</source>
        <translation>La nota que te puso Pimble (1-10).</translation>
    </message>
    <message>
        <source>Rating: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation>Completado:</translation>
    </message>
    <message>
        <source>You need 100% to finish the game.</source>
        <translation>Necesitas el 100% para terminar el juego.</translation>
    </message>
    <message>
        <source>Percent complete: %1%</source>
        <translation>Completado: %1%</translation>
    </message>
    <message>
        <source>Open Times:</source>
        <translation>Aperturas:</translation>
    </message>
    <message>
        <source>How many times you have run Pimbleton</source>
        <translation>Cuántas veces abriste Pimbleton</translation>
    </message>
    <message>
        <source>Open times: %1</source>
        <translation>Aperturas: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pimbleton - made with care by the Pimbleton developers</source>
        <translation>Pimbleton - hecho con cariño por los desarrolladores de Pimbleton</translation>
    </message>
    <message>
        <source>Double-click to meet the makers</source>
        <translation>Doble clic para conocer a los creadores</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New/Reset Game</source>
        <translation>&amp;Nueva partida/Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Game Information</source>
        <translation>&amp;Información de la partida</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Options / Settings</source>
        <translation>&amp;Opciones / Ajustes</translation>
    </message>
    <message>
        <source>E&amp;xit Pimbleton</source>
        <translation>&amp;Salir de Pimbleton</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Acciones</translation>
    </message>
    <message>
        <source>&amp;Talk to other Pimble</source>
        <translation>&amp;Hablar con otro Pimble</translation>
    </message>
    <message>
        <source>T&amp;own Map</source>
        <translation>&amp;Mapa de la ciudad</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>Ir a &amp;casa</translation>
    </message>
    <message>
        <source>&amp;Play with Pimble</source>
        <translation>&amp;Jugar con Pimble</translation>
    </message>
    <message>
        <source>Pimble &amp;Statistics</source>
        <translation>E&amp;stadísticas de Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary...</source>
        <translation>&amp;Diario de Pimble...</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Dificultad</translation>
    </message>
    <message>
        <source>&amp;Easy (Normal Mode)</source>
        <translation>&amp;Fácil (modo normal)</translation>
    </message>
    <message>
        <source>&amp;Hard (Advanced Mode)</source>
        <translation>&amp;Difícil (modo avanzado)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help with Pimble</source>
        <translation>&amp;Ayuda con Pimble</translation>
    </message>
    <message>
        <source>Pimbleton on the &amp;Web</source>
        <translation>Pimbleton en la &amp;web</translation>
    </message>
    <message>
        <source>&amp;About Pimbleton</source>
        <translation>Acerca &amp;de Pimbleton</translation>
    </message>
    <message>
        <source>The sun</source>
        <translation>El sol</translation>
    </message>
    <message>
        <source>A cloud</source>
        <translation>Una nube</translation>
    </message>
    <message>
        <source>Pimble&apos;s house</source>
        <translation>La casa de Pimble</translation>
    </message>
    <message>
        <source>A flower</source>
        <translation>Una flor</translation>
    </message>
    <message>
        <source>A mushroom</source>
        <translation>Un hongo</translation>
    </message>
    <message>
        <source>A herb</source>
        <translation>Una hierba</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Dormir</translation>
    </message>
    <message>
        <source>Put Pimble to bed once his day is over</source>
        <translation>Mandar a Pimble a la cama cuando termine su día</translation>
    </message>
    <message>
        <source>Eat</source>
        <translation>Comer</translation>
    </message>
    <message>
        <source>Give Pimble a meal when he is hungry</source>
        <translation>Darle de comer a Pimble cuando tenga hambre</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Hablar</translation>
    </message>
    <message>
        <source>Talk to another Pimble over the network</source>
        <translation>Hablar con otro Pimble por la red</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Go to the Town Centre</source>
        <translation>Ir al centro de la ciudad</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Play with Pimble</source>
        <translation>Jugar con Pimble</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Quedan:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>h</numerusform>
            <numerusform>h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Queda: %1 hora</numerusform>
            <numerusform>Quedan: %1 horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Días: %1</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Comida:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>porción.</numerusform>
            <numerusform>porciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Comida: %1 porción</numerusform>
            <numerusform>Comida: %1 porciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Dinero:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Dinero: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Felicidad:</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Felicidad: %1%</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Trabajo:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>No current messages.</source>
        <translation>No hay mensajes.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Trabajo: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>You have another copy of Pimbleton running at the same time, this copy will automatically close.</source>
        <translation>Ya tienes otra copia de Pimbleton abierta, esta copia se cerrará sola.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>¡Gracias por usar Pimbleton!</translation>
    </message>
</context>
<context>
    <name>frmMaker</name>
    <message>
        <source>Pimbleton is made by the Pimbleton developers, a small group of people who write free games for fun. We hope Pimble brings you as much joy as he brings us.

News and updates:
%1

Write to us at:
%2</source>
        <translation>Pimbleton está hecho por los desarrolladores de Pimbleton, un pequeño grupo de personas que crean juegos libres por diversión. Esperamos que Pimble te dé tanta alegría como a nosotros.

Novedades y actualizaciones:
%1

Escríbenos a:
%2</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Thanks for playing Pimbleton</source>
        <translation>Gracias por jugar a Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Pimbleton Options</source>
        <translation> Opciones de Pimbleton</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>These settings should only be modified by an adult, for further information... please see Pimble Help or contact the Pimbleton developers.</source>
        <translation>Solo un adulto debería cambiar estos ajustes; para más información... consulta la Ayuda de Pimble o contacta con los desarrolladores de Pimbleton.</translation>
    </message>
    <message>
        <source>Window Location</source>
        <translation>Posición de la ventana</translation>
    </message>
    <message>
        <source>The main window keeps its location on the desktop when you close it.</source>
        <translation>La ventana principal guarda su posición en el escritorio cuando la cierras.</translation>
    </message>
    <message>
        <source>RESET TO CENTER</source>
        <translation>CENTRAR</translation>
    </message>
    <message>
        <source>Move the main window to the centre of the screen</source>
        <translation>Mover la ventana principal al centro de la pantalla</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Título de la ventana</translation>
    </message>
    <message>
        <source>You can rename the main window with a personal name if you wish. Try &quot;Sam&apos;s Pimble&quot;.</source>
        <translation>Si quieres, puedes ponerle un nombre propio a la ventana principal. Prueba «El Pimble de Sam».</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Give the main window this title</source>
        <translation>Poner este título a la ventana principal</translation>
    </message>
    <message>
        <source>The main window now reads... &apos;%1&apos;.</source>
        <translation>La ventana principal ahora dice... «%1».</translation>
    </message>
    <message>
        <source>The main window has been reset to Center Screen.</source>
        <translation>La ventana principal volvió al centro de la pantalla.</translation>
    </message>
</context>
<context>
    <name>frmPlay</name>
    <message>
        <source>It is most probable</source>
        <translation>Es lo más probable</translation>
    </message>
    <message>
        <source>Definately not.</source>
        <translation>Definitivamente no.</translation>
    </message>
    <message>
        <source>Yes, it is most certain.</source>
        <translation>Sí, es seguro.</translation>
    </message>
    <message>
        <source>It is not possible.</source>
        <translation>No es posible.</translation>
    </message>
    <message>
        <source>I am uncertain of the question.</source>
        <translation>No entiendo bien la pregunta.</translation>
    </message>
    <message>
        <source>I am not sure of the answer.</source>
        <translation>No estoy seguro de la respuesta.</translation>
    </message>
    <message>
        <source> Pimble Playtime!</source>
        <translation> ¡Hora de jugar con Pimble!</translation>
    </message>
    <message>
        <source>Magic 8 Ball</source>
        <translation>Bola 8 mágica</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Respuesta:</translation>
    </message>
    <message>
        <source>Please ask the Magic 8 Ball a question.</source>
        <translation>Hazle una pregunta a la Bola 8 mágica.</translation>
    </message>
    <message>
        <source>Ask the Magic 8 Ball</source>
        <translation>Preguntar a la Bola 8 mágica</translation>
    </message>
    <message>
        <source>Egg Ball</source>
        <translation>Lanzahuevos</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Huevo</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <translation>Ángulo en grados</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>Velocidad en metros por segundo</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation>¡&amp;Lanzar!</translation>
    </message>
    <message>
        <source>The aim of Egg Ball is to get the Egg over the line. To change the Angle and Speed click and hold your mouse button on the Angle or Speed button. When you are ready, click Launch.</source>
        <translation>El objetivo del Lanzahuevos es pasar el huevo sobre la línea. Para cambiar el ángulo o la velocidad, mantén presionado el botón Ángulo o Velocidad. Cuando estés listo, haz clic en Lanzar.</translation>
    </message>
    <message>
        <source>You need to ask me a question!</source>
        <translation>¡Tienes que hacerme una pregunta!</translation>
    </message>
    <message>
        <source>You just asked that question!</source>
        <translation>¡Acabas de hacer esa pregunta!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>¡Lo lograste!</translation>
    </message>
    <message>
        <source>You didn&apos;t make it!</source>
        <translation>¡No lo lograste!</translation>
    </message>
</context>
<context>
    <name>frmReset</name>
    <message>
        <source> Reset Pimble?</source>
        <translation> ¿Reiniciar a Pimble?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Are you sure you wish to reset Pimbleton?</source>
        <translation>¿Seguro que quieres reiniciar Pimbleton?</translation>
    </message>
    <message>
        <source>By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank Account etc.</source>
        <translation>Si reinicias Pimbleton, perderás todo lo guardado: trabajo, dinero, cuenta del banco, etc.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Pimble will now end...when you open Pimble again it will be reset.</source>
        <translation>Pimble se cerrará ahora... cuando vuelvas a abrir Pimble, estará reiniciado.</translation>
    </message>
</context>
<context>
    <name>frmRob</name>
    <message>
        <source> Oh No!   You&apos;ve been robbed!</source>
        <translation> ¡Oh, no!   ¡Te robaron!</translation>
    </message>
    <message>
        <source>A thief</source>
        <translation>Un ladrón</translation>
    </message>
    <message>
        <source>A thief stole your wallet!</source>
        <translation>¡Un ladrón te robó la cartera!</translation>
    </message>
    <message>
        <source>It&apos;s a good idea to keep your money in your bank account so it is safe. Too bad!</source>
        <translation>Es buena idea guardar tu dinero en tu cuenta del banco para que esté seguro. ¡Qué mala suerte!</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>OFFICIAL RELEASE 2 - July 17th 1999</source>
        <translation>VERSIÓN OFICIAL 2 - 17 de julio de 1999</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Instala la fuente TAHOMA para jugar a Pimbleton</translation>
    </message>
    <message>
        <source>Made by the Pimbleton developers</source>
        <translation>Hecho por los desarrolladores de Pimbleton</translation>
    </message>
    <message>
        <source>Free software, written in C++ with Qt</source>
        <translation>Software libre, escrito en C++ con Qt</translation>
    </message>
    <message>
        <source>Click anywhere to begin</source>
        <translation>Haz clic en cualquier lugar para empezar</translation>
    </message>
    <message>
        <source>Start Pimbleton</source>
        <translation>Iniciar Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Time Left:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>hora</numerusform>
            <numerusform>horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours remaining in the current day.</source>
        <translation>Horas que le quedan al día actual.</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Tiempo restante: %1 hora</numerusform>
            <numerusform>Tiempo restante: %1 horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Days passed since you began playing.</source>
        <translation>Días que pasaron desde que empezaste a jugar.</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Días: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Felicidad:</translation>
    </message>
    <message>
        <source>Level of happiness.</source>
        <translation>Nivel de felicidad.</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Felicidad: %1%</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Comida:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>porción.</numerusform>
            <numerusform>porciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of food you have left.</source>
        <translation>La comida que te queda.</translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Comida: %1 porción</numerusform>
            <numerusform>Comida: %1 porciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Trabajo:</translation>
    </message>
    <message>
        <source>Your current job description.</source>
        <translation>Tu trabajo actual.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Trabajo: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Good, Unhappy or other.</source>
        <translation>Bien, Triste u otro.</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Dinero:</translation>
    </message>
    <message>
        <source>The amount of money you have to spend.</source>
        <translation>El dinero que puedes gastar.</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Dinero: %1</translation>
    </message>
    <message>
        <source>Bank Account: $</source>
        <translation>Cuenta bancaria:</translation>
    </message>
    <message>
        <source>The amount of money in your Bank Account.</source>
        <translation>El dinero de tu cuenta bancaria.</translation>
    </message>
    <message>
        <source>Bank account: $%1</source>
        <translation>Cuenta bancaria: %1</translation>
    </message>
    <message>
        <source>Loans:</source>
        <translation>Préstamos:</translation>
    </message>
    <message>
        <source>Number of Loans. Maximum being 5.</source>
        <translation>Número de préstamos. Máximo 5.</translation>
    </message>
    <message>
        <source>Loans: %1</source>
        <translation>Préstamos: %1</translation>
    </message>
    <message>
        <source>Amount Owing: $</source>
        <translation>Deuda:</translation>
    </message>
    <message>
        <source>The amount owing to the bank including interest.</source>
        <translation>Lo que debes al banco, intereses incluidos.</translation>
    </message>
    <message>
        <source>Amount owing: $%1</source>
        <translation>Deuda: %1</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Alquiler adeudado:</translation>
    </message>
    <message>
        <source>Amount of interest owing.</source>
        <translation>Intereses adeudados.</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Alquiler adeudado: %1</translation>
    </message>
    <message>
        <source>Rent per week $</source>
        <translation>Alquiler semanal:</translation>
    </message>
    <message>
        <source>Amount of rent payable each week.</source>
        <translation>El alquiler que hay que pagar cada semana.</translation>
    </message>
    <message>
        <source>Rent per week: $%1</source>
        <translation>Alquiler semanal: %1</translation>
    </message>
    <message>
        <source> Pimble Statistics</source>
        <translation> Estadísticas de Pimble</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Complete Pimble Statistics</source>
        <translation>Todas las estadísticas de Pimble</translation>
    </message>
</context>
<context>
    <name>frmTalk</name>
    <message>
        <source> Pimble Communication</source>
        <translation> Comunicación de Pimble</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Communication Centre</source>
        <translation>Bienvenido al centro de comunicación de Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer</source>
        <translation>La computadora de Pimble</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>Globo de diálogo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Other ID:</source>
        <translation>Otro ID:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>Status / Information</source>
        <translation>Estado / Información</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>NOT CONNECTED</source>
        <translation>NO CONECTADO</translation>
    </message>
    <message>
        <source>CONNECTED!</source>
        <translation>¡CONECTADO!</translation>
    </message>
    <message>
        <source>Pimble&apos;s ID:</source>
        <translation>ID de Pimble:</translation>
    </message>
    <message>
        <source>Messages Sent:</source>
        <translation>Enviados:</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Type your message in here</source>
        <translation>Escribe tu mensaje aquí</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>You need to enter your name!</source>
        <translation>¡Tienes que escribir tu nombre!</translation>
    </message>
    <message>
        <source>You need to enter the other person&apos;s ID number!</source>
        <translation>¡Tienes que escribir el ID de la otra persona!</translation>
    </message>
    <message>
        <source>You are not connected!</source>
        <translation>¡No estás conectado!</translation>
    </message>
    <message>
        <source>Pimble couldn&apos;t send that to the other computer. Check the other ID and the network, then try again.</source>
        <translation>Pimble no pudo enviar eso a la otra computadora. Revisa el otro ID y la red, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Pimble can&apos;t find the computer called &quot;%1&quot;. Check the other ID and try again.</source>
        <translation>Pimble no encuentra la computadora llamada «%1». Revisa el otro ID y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer has received an unknown error!</source>
        <translation>¡La computadora de Pimble recibió un error desconocido!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>NO CONNECTION</source>
        <translation>SIN CONEXIÓN</translation>
    </message>
</context>
<context>
    <name>frmWOW</name>
    <message>
        <source> Congratulations!</source>
        <translation> ¡Felicidades!</translation>
    </message>
    <message>
        <source>A trophy</source>
        <translation>Un trofeo</translation>
    </message>
    <message>
        <source>You have been working at the CIRCUS for a very long time! Please accept an award from us for your service.</source>
        <translation>¡Llevas muchísimo tiempo trabajando en el CIRCUS! Acepta este premio por tus servicios.</translation>
    </message>
    <message>
        <source>$5000 GIFT!</source>
        <translation>¡REGALO DE 5000&#xa0;$!</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Dinero:</translation>
    </message>
</context>
<context>
    <name>frmWeb</name>
    <message>
        <source>The website</source>
        <translation>El sitio web</translation>
    </message>
    <message>
        <source>You can always get updates from our Website, up-to-date information on our products and services, and information on new products. The address is below...</source>
        <translation>En nuestro sitio web siempre encontrarás actualizaciones, información al día sobre nuestros productos y servicios, y novedades. La dirección está abajo...</translation>
    </message>
    <message>
        <source>Website address</source>
        <translation>Dirección del sitio web</translation>
    </message>
    <message>
        <source>If that address cannot be reached, the same pages are kept at:
%1</source>
        <translation>Si no se puede acceder a esa dirección, las mismas páginas están en:
%1</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>1. Get a job: press Map, go to EZI CLEANING SERVICE and click &apos;Interview&apos;. Each click on &apos;Work&apos; earns an hour&apos;s wage.</source>
        <translation>1. Busca trabajo: pulsa Mapa, ve a EZI CLEANING SERVICE y haz clic en «Entrevista». Cada clic en «Trabajar» te da el sueldo de una hora.</translation>
    </message>
    <message>
        <source>2. Buy groceries at the LOCAL STORE before Pimble gets hungry, then press Eat.</source>
        <translation>2. Compra comida en el LOCAL STORE antes de que Pimble tenga hambre y luego pulsa Comer.</translation>
    </message>
    <message>
        <source>3. Short of money? The LOCAL BANK lends you $1000.</source>
        <translation>3. ¿Te falta dinero? El LOCAL BANK te presta 1000&#xa0;$.</translation>
    </message>
    <message>
        <source> Welcome to Pimbleton</source>
        <translation> Bienvenido a Pimbleton</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Welcome! Pimble starts with no money, and he gets hungry within a few minutes.</source>
        <translation>¡Bienvenido! Pimble empieza sin dinero y le entra hambre en pocos minutos.</translation>
    </message>
    <message>
        <source>&amp;Let&apos;s go!</source>
        <translation>¡&amp;Vamos!</translation>
    </message>
</context>
<context>
    <name>frmWork</name>
    <message>
        <source> Welcome to the Town Centre</source>
        <translation> Bienvenido al centro de la ciudad</translation>
    </message>
    <message>
        <source>Circus face</source>
        <translation>Cara de circo</translation>
    </message>
    <message>
        <source>Banknote</source>
        <translation>Billete</translation>
    </message>
    <message>
        <source>Factory building</source>
        <translation>Edificio de la fábrica</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Red building</source>
        <translation>Edificio rojo</translation>
    </message>
    <message>
        <source>STORE</source>
        <translation>STORE</translation>
    </message>
    <message>
        <source>FACTORY</source>
        <translation>FACTORY</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>CASA</translation>
    </message>
    <message>
        <source>CLEANER</source>
        <translation>CLEANER</translation>
    </message>
    <message>
        <source>DISCOUNT
ELECTRIC</source>
        <translation>DISCOUNT
ELECTRIC</translation>
    </message>
    <message>
        <source>CIRCUS</source>
        <translation>CIRCUS</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>BANK</translation>
    </message>
    <message>
        <source>Grocery bag</source>
        <translation>Bolsa de compras</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computadora</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>LAGO</translation>
    </message>
    <message>
        <source>DISCOUNT ELECTRIC</source>
        <translation>DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Please choose a place to visit.</source>
        <translation>Elige un lugar para visitar.</translation>
    </message>
    <message>
        <source>The lake is not available to the public at the moment.</source>
        <translation>El lago no está abierto al público por ahora.</translation>
    </message>
    <message>
        <source>&amp;Return..</source>
        <translation>&amp;Volver..</translation>
    </message>
    <message>
        <source>No time left to go for a new job!</source>
        <translation>¡No queda tiempo para buscar otro trabajo!</translation>
    </message>
</context>
<context>
    <name>frmYear</name>
    <message>
        <source> One year milestone...</source>
        <translation> Un año ya...</translation>
    </message>
    <message>
        <source>A gift</source>
        <translation>Un regalo</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>¡Felicidades!</translation>
    </message>
    <message>
        <source>Congratulations on your one year milestone! I hope you will continue to make Pimble&apos;s life happy!</source>
        <translation>¡Felicidades por tu primer año! ¡Espero que sigas haciendo feliz la vida de Pimble!</translation>
    </message>
    <message>
        <source>Please accept a gift of $5000 from your next door neighbour for being such a good friend!</source>
        <translation>¡Acepta este regalo de 5000&#xa0;$ de tu vecino por ser tan buen amigo!</translation>
    </message>
</context>
</TS>
