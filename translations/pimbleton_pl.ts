<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Bank</name>
    <message>
        <source>Please type the amount as a number of dollars, such as %1, using only the digits 0 to 9 and at most one decimal point.</source>
        <translation>Wpisz kwotę w dolarach, np. %1, używając tylko cyfr od 0 do 9 i najwyżej jednej kropki dziesiętnej.</translation>
    </message>
    <message>
        <source>You cannot pay a negative amount. Please type how many dollars you would like to pay.</source>
        <translation>Nie możesz wpłacić ujemnej kwoty. Wpisz, ile dolarów chcesz wpłacić.</translation>
    </message>
    <message>
        <source>You do not have that much money!</source>
        <translation>Nie masz tyle pieniędzy!</translation>
    </message>
    <message>
        <source>You only have $%1 in your %2!</source>
        <translation>Do spłaty zostało tylko %1&#xa0;$ (%2)!</translation>
    </message>
    <message>
        <source>You do not have $100 to deposit!</source>
        <translation>Nie masz 100&#xa0;$ do wpłacenia!</translation>
    </message>
    <message>
        <source>Pimble deposited $100.</source>
        <translation>Pimble wpłacił 100&#xa0;$.</translation>
    </message>
    <message>
        <source>You do not have $100 in your account sir.</source>
        <translation>Nie masz 100&#xa0;$ na koncie.</translation>
    </message>
    <message>
        <source>Pimble withdrew $100.</source>
        <translation>Pimble wypłacił 100&#xa0;$.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of loans, you cannot borrow any more money.</source>
        <translation>Masz już maksymalną liczbę pożyczek, nie możesz pożyczyć więcej pieniędzy.</translation>
    </message>
    <message>
        <source>Your loan has been accepted. Total amount payable $%1</source>
        <translation>Pożyczka przyznana. Łącznie do spłaty: %1&#xa0;$</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 loans. You owe $%2. Interest is calculated when you sleep.</source>
        <translation>
            <numerusform>Masz %1 pożyczkę. Do spłaty: %2&#xa0;$. Odsetki są naliczane, gdy śpisz.</numerusform>
            <numerusform>Masz %1 pożyczki. Do spłaty: %2&#xa0;$. Odsetki są naliczane, gdy śpisz.</numerusform>
            <numerusform>Masz %1 pożyczek. Do spłaty: %2&#xa0;$. Odsetki są naliczane, gdy śpisz.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have any loans at the moment.</source>
        <translation>Nie masz teraz żadnych pożyczek.</translation>
    </message>
    <message>
        <source>How much would you like to pay off your loan?</source>
        <translation>Ile chcesz spłacić z pożyczki?</translation>
    </message>
    <message>
        <source>Pay money off loan...</source>
        <translation>Spłata pożyczki...</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>pożyczka</translation>
    </message>
    <message>
        <source>Your loan has been finalised...thankyou for using the LOCAL BANK!</source>
        <translation>Pożyczka spłacona... dziękujemy za skorzystanie z LOCAL BANK!</translation>
    </message>
    <message>
        <source>You now have $%1 left to pay off</source>
        <translation>Zostało ci do spłaty: %1&#xa0;$</translation>
    </message>
    <message>
        <source>You do not owe any rent at the moment!</source>
        <translation>Nie masz teraz zaległego czynszu!</translation>
    </message>
    <message>
        <source>How much would you like to pay off your rent account?</source>
        <translation>Ile chcesz wpłacić na konto czynszu?</translation>
    </message>
    <message>
        <source>Pay money into rent account...</source>
        <translation>Wpłata na konto czynszu...</translation>
    </message>
    <message>
        <source>rent account</source>
        <translation>konto czynszu</translation>
    </message>
    <message>
        <source>Your rent is now paid in full. Thankyou!</source>
        <translation>Czynsz jest w pełni zapłacony. Dziękujemy!</translation>
    </message>
    <message>
        <source>You now have $%1 owing in your rent account.</source>
        <translation>Zaległy czynsz na koncie: %1&#xa0;$.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>&amp;Return...</source>
        <translation>&amp;Wróć...</translation>
    </message>
</context>
<context>
    <name>DesktopNotices</name>
    <message>
        <source>Give him a meal, or the game ends.</source>
        <translation>Daj mu coś do jedzenia, bo gra się skończy.</translation>
    </message>
    <message>
        <source>Cheer him up, or the game ends.</source>
        <translation>Popraw mu humor, bo gra się skończy.</translation>
    </message>
    <message>
        <source>Clean his home, or the game ends.</source>
        <translation>Posprzątaj jego dom, bo gra się skończy.</translation>
    </message>
    <message>
        <source>Show Pimble</source>
        <translation>Pokaż Pimble&apos;a</translation>
    </message>
    <message>
        <source>Pay it at the LOCAL BANK before the next rent falls due.</source>
        <translation>Zapłać go w LOCAL BANK, zanim minie termin następnego czynszu.</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Still playing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Went hungry</source>
        <translation>Głód</translation>
    </message>
    <message>
        <source>Too unhappy</source>
        <translation>Zbyt nieszczęśliwy</translation>
    </message>
    <message>
        <source>Home too dirty</source>
        <translation>Zbyt brudny dom</translation>
    </message>
    <message>
        <source>Evicted for rent</source>
        <translation>Eksmisja za czynsz</translation>
    </message>
    <message>
        <source>Seized by the bank</source>
        <translation>Zajęcie przez bank</translation>
    </message>
    <message>
        <source>Ran out of cash</source>
        <translation>Brak gotówki</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zresetowana</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończona</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Nieczytelna</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>nie można utworzyć jego folderu %1</translation>
    </message>
    <message>
        <source>the file %1 was written by a newer Pimbleton</source>
        <translation>plik %1 został zapisany przez nowszy Pimbleton</translation>
    </message>
    <message>
        <source>the file %1 is read-only and of an older kind</source>
        <translation>plik %1 jest tylko do odczytu i w starszym formacie</translation>
    </message>
    <message>
        <source>the file %1 cannot be used and cannot be put aside</source>
        <translation>pliku %1 nie można użyć ani odłożyć na bok</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary was damaged. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Dziennik Pimble&apos;a był uszkodzony. Odłożono go na bok jako %1, a od dziś zaczyna się nowy dziennik.</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary could not be written the way Pimbleton keeps it. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Dziennika Pimble&apos;a nie dało się zapisać tak, jak prowadzi go Pimbleton. Odłożono go na bok jako %1, a od dziś zaczyna się nowy dziennik.</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary cannot keep the story of this game: %1. You can go on playing; the diary misses what happens until it can be written again.</source>
        <translation>Dziennik Pimble&apos;a nie może zapisać historii tej gry: %1. Możesz grać dalej; dziennik pominie to, co się wydarzy, dopóki znów nie będzie można w nim pisać.</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>plik %1 jest tylko do odczytu</translation>
    </message>
    <message>
        <source>another program is using the file %1</source>
        <translation>inny program używa pliku %1</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <translation>dysk, na którym jest %1, jest pełny</translation>
    </message>
    <message>
        <source>the file %1 may not be written</source>
        <translation>nie wolno zapisywać pliku %1</translation>
    </message>
    <message>
        <source>the file %1 is damaged</source>
        <translation>plik %1 jest uszkodzony</translation>
    </message>
    <message>
        <source>the file %1 is not laid out as Pimbleton keeps it</source>
        <translation>plik %1 nie jest ułożony tak, jak prowadzi go Pimbleton</translation>
    </message>
    <message>
        <source>the file %1 cannot be read or written</source>
        <translation>pliku %1 nie można odczytać ani zapisać</translation>
    </message>
</context>
<context>
    <name>DiaryGamesModel</name>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Best job</source>
        <translation>Najlepsza praca</translation>
    </message>
    <message>
        <source>Done %</source>
        <translation>Postęp %</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Jak się skończyła</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
</context>
<context>
    <name>Employment</name>
    <message>
        <source>There is no time left to for an interview!</source>
        <translation>Nie ma już czasu na rozmowę kwalifikacyjną!</translation>
    </message>
    <message>
        <source>I&apos;m sorry but your not suitable for this position!</source>
        <translation>Przykro mi, ale nie nadajesz się na to stanowisko!</translation>
    </message>
    <message>
        <source>There is no time left to work!</source>
        <translation>Nie ma już czasu na pracę!</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Pimbleton cannot save your game: the disk is full. The file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Make room on the disk: Pimbleton keeps trying to save.</source>
        <translation>Pimbleton nie może zapisać twojej gry: dysk jest pełny. Nie można zapisać pliku %1. Możesz grać dalej, ale to, co się od teraz wydarzy, może przepaść po zamknięciu Pimbletonu. Zwolnij miejsce na dysku: Pimbleton wciąż próbuje zapisać grę.</translation>
    </message>
    <message>
        <source>Pimbleton cannot save your game: the file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Check that the file and its folder may be written to.</source>
        <translation>Pimbleton nie może zapisać twojej gry: nie można zapisać pliku %1. Możesz grać dalej, ale to, co się od teraz wydarzy, może przepaść po zamknięciu Pimbletonu. Sprawdź, czy plik i jego folder są dostępne do zapisu.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Dzięki za korzystanie z Pimbletonu!</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>The rent is due.</source>
        <translation>Czas zapłacić czynsz.</translation>
    </message>
    <message>
        <source>Pimble is hungry!</source>
        <translation>Pimble jest głodny!</translation>
    </message>
    <message>
        <source>Pimble is unhappy!</source>
        <translation>Pimble jest nieszczęśliwy!</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty!</source>
        <translation>Dom Pimble&apos;a jest brudny!</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>na jego miejscu jest coś innego niż plik</translation>
    </message>
    <message>
        <source>Pimbleton is not allowed to read it</source>
        <translation>Pimbleton nie ma prawa go odczytać</translation>
    </message>
    <message>
        <source>the disk could not read it</source>
        <translation>dysk nie zdołał go odczytać</translation>
    </message>
    <message>
        <source>Pimbleton cannot read your saved game in the file %1: %2.

Nothing has been changed: Pimbleton leaves the file as it is and will now close. Once the file can be read again, Pimble carries on where he was. To begin a new game instead, move the file away.</source>
        <translation>Pimbleton nie może odczytać twojej zapisanej gry z pliku %1: %2.

Nic nie zostało zmienione: Pimbleton zostawia plik bez zmian i teraz się zamknie. Gdy plik znów da się odczytać, Pimble będzie kontynuował tam, gdzie skończył. Jeśli wolisz zacząć nową grę, przenieś ten plik w inne miejsce.</translation>
    </message>
    <message>
        <source>Hard mode selected.</source>
        <translation>Wybrano tryb trudny.</translation>
    </message>
    <message>
        <source>Easy mode selected.</source>
        <translation>Wybrano tryb łatwy.</translation>
    </message>
    <message>
        <source>Your rent is now due...please visit the bank and pay.</source>
        <translation>Czas zapłacić czynsz... idź do banku i zapłać.</translation>
    </message>
    <message>
        <source>Im not hungry at the moment.</source>
        <translation>Nie jestem teraz głodny.</translation>
    </message>
    <message>
        <source>You do not have any food! Please visit the LOCAL STORE and buy some.</source>
        <translation>Nie masz nic do jedzenia! Idź do LOCAL STORE i coś kup.</translation>
    </message>
    <message>
        <source>MMM Yum! Thankyou!</source>
        <translation>Mmm, pycha! Dzięki!</translation>
    </message>
    <message>
        <source>It&apos;s not time for me to sleep yet!</source>
        <translation>To jeszcze nie pora na spanie!</translation>
    </message>
    <message>
        <source>Pimble doesn&apos;t have a computer, so he can&apos;t talk.</source>
        <translation>Pimble nie ma komputera, więc nie może rozmawiać.</translation>
    </message>
    <message>
        <source>You have not paid your rent so you have been kicked out of your home.</source>
        <translation>Czynsz nie został zapłacony, więc wyrzucono cię z domu.</translation>
    </message>
    <message>
        <source>You have not finalised your loan so the bank has taken everything you own.</source>
        <translation>Pożyczka nie została spłacona, więc bank zabrał wszystko, co masz.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>You don&apos;t have time left to clean!</source>
        <translation>Nie masz już czasu na sprzątanie!</translation>
    </message>
    <message>
        <source>You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.</source>
        <translation>Nie masz płynu do czyszczenia, kup go w EZI CLEANING SERVICE.</translation>
    </message>
    <message>
        <source>Wow! What a difference a little cleaning solution does!</source>
        <translation>Ale różnica! Tyle daje odrobina płynu do czyszczenia!</translation>
    </message>
    <message>
        <source>You haven&apos;t ordered the cleaning service, please visit EZI CLEANING SERVICE.</source>
        <translation>Nie zamówiono sprzątania, idź do EZI CLEANING SERVICE.</translation>
    </message>
    <message>
        <source>Wow! They did a fantastic job!</source>
        <translation>Łał! Świetnie się spisali!</translation>
    </message>
    <message>
        <source>You don&apos;t have time to relax!</source>
        <translation>Nie masz czasu na odpoczynek!</translation>
    </message>
    <message>
        <source>Ahhhh....that&apos;s much better</source>
        <translation>Aaach... od razu lepiej</translation>
    </message>
</context>
<context>
    <name>JobLadder</name>
    <message>
        <source>Cleaner</source>
        <translation>Sprzątacz</translation>
    </message>
    <message>
        <source>Register Operator</source>
        <translation>Kasjer</translation>
    </message>
    <message>
        <source>Line Supervisor</source>
        <translation>Kierownik zmiany</translation>
    </message>
    <message>
        <source>Assistant Manager</source>
        <translation>Zastępca kierownika</translation>
    </message>
    <message>
        <source>Bank Manager</source>
        <translation>Dyrektor banku</translation>
    </message>
    <message>
        <source>Professional Performer</source>
        <translation>Zawodowy artysta</translation>
    </message>
    <message>
        <source>Congratulations! You got the Job! We pay $%1 per hour.</source>
        <translation>Gratulacje! Masz tę pracę! Płacimy %1&#xa0;$ za godzinę.</translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation>BEZROBOTNY</translation>
    </message>
</context>
<context>
    <name>Mood</name>
    <message>
        <source>Pimble is very hungry</source>
        <translation>Pimble jest bardzo głodny</translation>
    </message>
    <message>
        <source>Pimble is hungry</source>
        <translation>Pimble jest głodny</translation>
    </message>
    <message>
        <source>Pimble is very unhappy</source>
        <translation>Pimble jest bardzo nieszczęśliwy</translation>
    </message>
    <message>
        <source>Pimble is unhappy</source>
        <translation>Pimble jest nieszczęśliwy</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is very dirty</source>
        <translation>Dom Pimble&apos;a jest bardzo brudny</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty</source>
        <translation>Dom Pimble&apos;a jest brudny</translation>
    </message>
    <message>
        <source>Pimble is tired</source>
        <translation>Pimble jest zmęczony</translation>
    </message>
    <message>
        <source>Pimble is delighted</source>
        <translation>Pimble jest zachwycony</translation>
    </message>
    <message>
        <source>Pimble is content</source>
        <translation>Pimble jest zadowolony</translation>
    </message>
    <message>
        <source>%1 - 1 second left</source>
        <translation>%1 – została 1 sekunda</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %2 seconds left</source>
        <translation>
            <numerusform>%1 – została %2 sekunda</numerusform>
            <numerusform>%1 – zostały %2 sekundy</numerusform>
            <numerusform>%1 – zostało %2 sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PauseWindow</name>
    <message>
        <source> Paused</source>
        <translation> Pauza</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Pimble is waiting for you</source>
        <translation>Pimble na ciebie czeka</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Graj dalej</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Pimble now has a computer! You can communicate with your friends!</source>
        <translation>Pimble ma teraz komputer! Możesz rozmawiać z przyjaciółmi!</translation>
    </message>
    <message>
        <source>You already have a computer Pimble!</source>
        <translation>Masz już komputer, Pimble!</translation>
    </message>
    <message>
        <source>Fridge</source>
        <translation>Lodówka</translation>
    </message>
    <message>
        <source>Pimble now has a fridge! You can store food safely in there.</source>
        <translation>Pimble ma teraz lodówkę! Jedzenie będzie w niej bezpieczne.</translation>
    </message>
    <message>
        <source>You already have a fridge Pimble!</source>
        <translation>Masz już lodówkę, Pimble!</translation>
    </message>
    <message>
        <source>Washing Machine</source>
        <translation>Pralka</translation>
    </message>
    <message>
        <source>Pimble now has a Washing Machine! Clean clothes make you happy and healthy.</source>
        <translation>Pimble ma teraz pralkę! Czyste ubrania to zdrowie i dobry humor.</translation>
    </message>
    <message>
        <source>You already have a Washing Machine Pimble!</source>
        <translation>Masz już pralkę, Pimble!</translation>
    </message>
    <message>
        <source>Purchase Solution @</source>
        <translation>Kup płyn @</translation>
    </message>
    <message>
        <source>Pimble purchased Cleaning Solution.</source>
        <translation>Pimble kupił płyn do czyszczenia.</translation>
    </message>
    <message>
        <source>Home Service @</source>
        <translation>Sprzątanie domu @</translation>
    </message>
    <message>
        <source>Pimble purchased Home Service.</source>
        <translation>Pimble zamówił sprzątanie domu.</translation>
    </message>
    <message>
        <source>Purchase Groceries @</source>
        <translation>Kup jedzenie @</translation>
    </message>
    <message>
        <source>Pimble purchased groceries.</source>
        <translation>Pimble zrobił zakupy.</translation>
    </message>
    <message>
        <source>Because you don&apos;t have a fridge, most of your food has perished.</source>
        <translation>Nie masz lodówki, więc większość jedzenia się zepsuła.</translation>
    </message>
    <message>
        <source>Purchase Magazine @</source>
        <translation>Kup czasopismo @</translation>
    </message>
    <message>
        <source>Pimble purchased a magazine.</source>
        <translation>Pimble kupił czasopismo.</translation>
    </message>
    <message>
        <source>Purchase Lollies @</source>
        <translation>Kup cukierki @</translation>
    </message>
    <message>
        <source>MMM Yum!</source>
        <translation>Mmm, pycha!</translation>
    </message>
    <message>
        <source>Watch the Circus</source>
        <translation>Obejrzyj cyrk</translation>
    </message>
    <message>
        <source>That was fantastic!</source>
        <translation>To było fantastyczne!</translation>
    </message>
    <message>
        <source>You do not have enough money to watch the circus.</source>
        <translation>Nie masz dość pieniędzy, żeby obejrzeć cyrk.</translation>
    </message>
    <message>
        <source>Buy Fairy Floss</source>
        <translation>Kup watę cukrową</translation>
    </message>
    <message>
        <source>You do not have enough money to purchase that.</source>
        <translation>Nie masz dość pieniędzy, żeby to kupić.</translation>
    </message>
</context>
<context>
    <name>StatusField</name>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>Hungry!</source>
        <translation>Głodny!</translation>
    </message>
    <message>
        <source>Unhappy</source>
        <translation>Smutny</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>1 hour left</source>
        <translation>została 1 godzina</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours left</source>
        <translation>
            <numerusform>została %1 godzina</numerusform>
            <numerusform>zostały %1 godziny</numerusform>
            <numerusform>zostało %1 godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - %2 - $%3 funds</source>
        <translation>%1 - %2 - %3&#xa0;$</translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>An egg</source>
        <translation>Jajko</translation>
    </message>
    <message>
        <source>The virtual pet who lives on your desktop</source>
        <translation>Wirtualny zwierzak, który mieszka na twoim pulpicie</translation>
    </message>
</context>
<context>
    <name>Workplace</name>
    <message>
        <source> Welcome to LILYPILY CIRCUS</source>
        <translation> Witaj w LILYPILY CIRCUS</translation>
    </message>
    <message>
        <source>Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a ticket?</source>
        <translation>Witaj w LILYPILY CIRCUS! Przedstawienia przez cały dzień, codziennie! Może kupisz bilet?</translation>
    </message>
    <message>
        <source>Circus tent</source>
        <translation>Namiot cyrkowy</translation>
    </message>
    <message>
        <source> Welcome to EZI CLEANING SERVICE</source>
        <translation> Witaj w EZI CLEANING SERVICE</translation>
    </message>
    <message>
        <source>Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution for only $17.95!</source>
        <translation>Cześć! Witaj w EZI CLEANING SERVICE. Płyn do sprzątania domu już za 17,95&#xa0;$!</translation>
    </message>
    <message>
        <source>Cleaning sponge</source>
        <translation>Gąbka</translation>
    </message>
    <message>
        <source> Welcome to DISCOUNT ELECTRIC</source>
        <translation> Witaj w DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Good Day Sir, We have extremely cheap appliances for your home! Borrow money if you can because these prices can&apos;t last!</source>
        <translation>Dzień dobry! Mamy bardzo tanie sprzęty do twojego domu! Pożycz pieniądze, jeśli możesz, bo takie ceny nie potrwają długo!</translation>
    </message>
    <message>
        <source>Electric plug</source>
        <translation>Wtyczka</translation>
    </message>
    <message>
        <source> Welcome to THE FACTORY</source>
        <translation> Witaj w THE FACTORY</translation>
    </message>
    <message>
        <source>Hello Sir, how can we help you today? If you have any questions don&apos;t hesitate to ask me.</source>
        <translation>Dzień dobry, w czym możemy ci dziś pomóc? Jeśli masz pytania, śmiało pytaj.</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>Fabryka</translation>
    </message>
    <message>
        <source> Welcome to the LOCAL STORE</source>
        <translation> Witaj w LOCAL STORE</translation>
    </message>
    <message>
        <source>Hello! Welcome to the LOCAL STORE. We have banana&apos;s on sale this week for 99c per kilo!</source>
        <translation>Cześć! Witaj w LOCAL STORE. W tym tygodniu banany w promocji po 99c za kilo!</translation>
    </message>
    <message>
        <source>Shopping cart</source>
        <translation>Wózek na zakupy</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Rozmowa...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Pracuj</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About Pimbleton</source>
        <translation> O Pimbletonie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Podczas gry w Pimbleton miej zainstalowaną czcionkę TAHOMA</translation>
    </message>
    <message>
        <source>Made with care by the Pimbleton developers</source>
        <translation>Z troską stworzony przez twórców Pimbletonu</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programowanie</translation>
    </message>
    <message>
        <source>The Pimbleton developers</source>
        <translation>Twórcy Pimbletonu</translation>
    </message>
    <message>
        <source>Graphics / Design</source>
        <translation>Grafika / projekt</translation>
    </message>
    <message>
        <source>The Pimbleton developers
Pictures: Twemoji, CC-BY 4.0</source>
        <translation>Twórcy Pimbletonu
Obrazki: Twemoji, CC-BY 4.0</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testy</translation>
    </message>
    <message>
        <source>Special Thanks</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Everyone who plays Pimbleton</source>
        <translation>Wszyscy, którzy grają w Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmBank</name>
    <message>
        <source> Welcome to the LOCAL BANK</source>
        <translation> Witaj w LOCAL BANK</translation>
    </message>
    <message>
        <source>The LOCAL BANK</source>
        <translation>LOCAL BANK</translation>
    </message>
    <message>
        <source>Hello and welcome to the LOCAL BANK. Your first loan is Interest Free for the first day! Interest is calculated daily afterwards.</source>
        <translation>Dzień dobry, witaj w LOCAL BANK. Pierwsza pożyczka przez pierwszy dzień jest bez odsetek! Potem odsetki naliczamy codziennie.</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Wpłać</translation>
    </message>
    <message>
        <source>Put $100 of Pimble&apos;s funds into his account</source>
        <translation>Wpłać 100&#xa0;$ z gotówki Pimble&apos;a na jego konto</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Wypłać</translation>
    </message>
    <message>
        <source>Take $100 out of Pimble&apos;s account</source>
        <translation>Wypłać 100&#xa0;$ z konta Pimble&apos;a</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Pożycz</translation>
    </message>
    <message>
        <source>Borrow $1000 from the bank (at most five loans)</source>
        <translation>Pożycz 1000&#xa0;$ z banku (najwyżej pięć pożyczek)</translation>
    </message>
    <message>
        <source>Current Rate</source>
        <translation>Oprocentowanie</translation>
    </message>
    <message>
        <source>Current rate: %1%</source>
        <translation>Oprocentowanie: %1%</translation>
    </message>
    <message>
        <source>Loan Information</source>
        <translation>Informacje o pożyczkach</translation>
    </message>
    <message>
        <source>How many loans Pimble has and how much he owes</source>
        <translation>Ile pożyczek ma Pimble i ile jest winien</translation>
    </message>
    <message>
        <source>Pay money into Loan</source>
        <translation>Spłać pożyczkę</translation>
    </message>
    <message>
        <source>Pay money off Pimble&apos;s loans</source>
        <translation>Spłać część pożyczek Pimble&apos;a</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Zaległy czynsz:</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Zaległy czynsz: %1</translation>
    </message>
    <message>
        <source>Pay money in Rent Account</source>
        <translation>Wpłać na konto czynszu</translation>
    </message>
    <message>
        <source>Pay the rent Pimble owes</source>
        <translation>Zapłać czynsz, który Pimble jest winien</translation>
    </message>
    <message>
        <source>Account: $</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Account: $%1</source>
        <translation>Konto: %1</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Gotówka:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Gotówka: %1</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Rozmowa...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Pracuj</translation>
    </message>
</context>
<context>
    <name>frmCircus</name>
    <message>
        <source>Circus light</source>
        <translation>Cyrkowe światło</translation>
    </message>
</context>
<context>
    <name>frmCleaner</name>
    <message>
        <source>Home Service cleans your home without fuss!</source>
        <translation>Sprzątanie domu – czysto i bez kłopotu!</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Funds</source>
        <translation>Gotówka</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Szczęście</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Jedzenie</translation>
    </message>
    <message>
        <source>Cleanliness</source>
        <translation>Czystość</translation>
    </message>
    <message>
        <source> Pimble&apos;s Diary</source>
        <translation> Dziennik Pimble&apos;a</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Pimble&apos;s Diary</source>
        <translation>Dziennik Pimble&apos;a</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Funds $</source>
        <translation>Gotówka ($)</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Galeria sław</translation>
    </message>
    <message>
        <source>Each night Pimble sleeps, a page of this game is written here.</source>
        <translation>Każdej nocy, gdy Pimble śpi, zapisuje się tu strona tej gry.</translation>
    </message>
</context>
<context>
    <name>frmEnd</name>
    <message>
        <source> Game Over</source>
        <translation> Koniec gry</translation>
    </message>
    <message>
        <source>Pimble is sad</source>
        <translation>Pimble jest smutny</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>KONIEC GRY</translation>
    </message>
    <message>
        <source>You have neglected Pimble and because of this he has gone to find a new owner. If you really want him to come back to you, click &apos;RESTART&apos; and he will give you another chance. If you wish to return to Windows, click &apos;EXIT&apos;</source>
        <translation>Pimble czuł się zaniedbany, więc odszedł szukać nowego właściciela. Jeśli naprawdę chcesz, żeby wrócił, kliknij „OD&#xa0;NOWA”, a da ci jeszcze jedną szansę. Jeśli chcesz wrócić na pulpit, kliknij „WYJDŹ”.</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Od nowa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton!</source>
        <translation>Dzięki za grę w Pimbleton!</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary</source>
        <translation>&amp;Dziennik Pimble&apos;a</translation>
    </message>
    <message>
        <source>Pimble went hungry for too long: he had nothing to eat.</source>
        <translation>Pimble był zbyt długo głodny: nie miał nic do jedzenia.</translation>
    </message>
    <message>
        <source>Pimble was unhappy for too long: nothing cheered him up.</source>
        <translation>Pimble był zbyt długo nieszczęśliwy: nic go nie rozweseliło.</translation>
    </message>
    <message>
        <source>Pimble&apos;s home stayed dirty for too long: nobody cleaned it.</source>
        <translation>Dom Pimble&apos;a był zbyt długo brudny: nikt go nie posprzątał.</translation>
    </message>
    <message>
        <source>Pimble was evicted: the rent was not paid in time.</source>
        <translation>Pimble&apos;a eksmitowano: czynsz nie został zapłacony na czas.</translation>
    </message>
    <message>
        <source>The LOCAL BANK seized everything: Pimble owed it more than $10000.</source>
        <translation>LOCAL BANK zajął wszystko: Pimble był mu winien ponad 10000&#xa0;$.</translation>
    </message>
    <message>
        <source>Pimble ran out of cash: his funds fell below $0.</source>
        <translation>Pimble&apos;owi skończyły się pieniądze: jego gotówka spadła poniżej 0&#xa0;$.</translation>
    </message>
</context>
<context>
    <name>frmFactory</name>
    <message>
        <source>THE FACTORY does not offer any services it just manufactures confectionary. If you would like to apply for a job...you need to have an interview with the Manager.</source>
        <translation>THE FACTORY nie oferuje żadnych usług, tylko produkuje słodycze. Jeśli chcesz się starać o pracę... musisz przejść rozmowę z kierownikiem.</translation>
    </message>
</context>
<context>
    <name>frmFinish</name>
    <message>
        <source> Congratulations...</source>
        <translation> Gratulacje...</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantastycznie!</translation>
    </message>
    <message>
        <source>You have succeeded! Pimble has made it to the top! Not only does he have a great job, but also a great master, thankyou for looking after Pimble.</source>
        <translation>Udało ci się! Pimble doszedł na sam szczyt! Ma świetną pracę i świetnego opiekuna. Dzięki, że dbasz o Pimble&apos;a.</translation>
    </message>
    <message>
        <source>You can keep playing Pimble, because your score can always be improved. Send the score below to the Pimbleton developers by e-mail and we will send you our hints and tips.</source>
        <translation>Możesz grać dalej, bo wynik zawsze da się poprawić. Wyślij poniższy wynik e-mailem do twórców Pimbletonu, a prześlemy ci nasze porady i sztuczki.</translation>
    </message>
    <message>
        <source>THANKYOU FOR PLAYING!</source>
        <translation>DZIĘKI ZA GRĘ!</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>WYNIK:</translation>
    </message>
    <message>
        <source>Balloons</source>
        <translation>Balony</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Aim of the Game
The aim of the game is to get a job, earn money and be happy and content.</source>
        <translation>Cel gry
Celem gry jest zdobyć pracę, zarabiać pieniądze i być szczęśliwym i zadowolonym.</translation>
    </message>
    <message>
        <source>What do I do?
In order to succeed you to to first get a job. To get a job you must have an interview. You can get a job at any of the buildings in town, just click on a store/service and then &apos;Interview&apos;. If you are accepted you will then be able to work. Each time you click the &apos;Work&apos; button an hour of time will be used and the wage will be directly paid to you in cash. However the more you work, the more unhappy you become.</source>
        <translation>Co mam robić?
Żeby odnieść sukces, najpierw musisz zdobyć pracę. Żeby ją dostać, musisz przejść rozmowę kwalifikacyjną. Pracę znajdziesz w każdym budynku w mieście: kliknij sklep lub usługę, a potem „Rozmowa”. Jeśli cię przyjmą, możesz zacząć pracować. Każde kliknięcie „Pracuj” zajmuje godzinę, a zapłatę dostajesz od razu w gotówce. Ale im więcej pracujesz, tym bardziej spada twoje szczęście.</translation>
    </message>
    <message>
        <source>Cleaning Solution? Where do I get that!
Cleaning Solution is required to clean your home. Each bottle of Cleaning Solution will clean 25% of the house and require an hour of time. If you choose home cleaning, the entire home is cleaned and no time is used. Cleaning Solution and Home Cleaning are available from EZI CLEANING SERVICE in town.</source>
        <translation>Płyn do czyszczenia? Skąd go wziąć?
Płyn do czyszczenia jest potrzebny do sprzątania domu. Każda butelka czyści 25% domu i zajmuje godzinę. Jeśli wybierzesz sprzątanie domu, cały dom zostanie wysprzątany bez straty czasu. Płyn do czyszczenia i sprzątanie domu kupisz w EZI CLEANING SERVICE w mieście.</translation>
    </message>
    <message>
        <source>How come my food only lasts for one serving?
Food perishes quickly without a refridgerator, so save your money and purchase one as soon as possible to avoid big grocery bills.</source>
        <translation>Dlaczego jedzenie starcza tylko na jeden posiłek?
Bez lodówki jedzenie szybko się psuje, więc oszczędzaj i kup lodówkę jak najszybciej, żeby nie płacić dużych rachunków za zakupy.</translation>
    </message>
    <message>
        <source>I&apos;ve been working for a long time, how come I still can&apos;t get a new job?
Everytime you get a new job, you need to have so many more hours experience to progress to the next...just be patient and keep working.</source>
        <translation>Pracuję od dawna, dlaczego wciąż nie mogę dostać nowej pracy?
Za każdym razem, gdy dostajesz nową pracę, potrzebujesz jeszcze więcej godzin doświadczenia, żeby awansować dalej... cierpliwości, pracuj dalej.</translation>
    </message>
    <message>
        <source>The diffuculty levels don&apos;t really seem to do anything!
Easy mode is the default play mode. If you are finding Pimbleton quite easy to play, try the Hard mode. Hard mode speeds up the time of everything so days are shorter and time passes quicker.</source>
        <translation>Poziomy trudności chyba nic nie zmieniają!
Tryb łatwy jest domyślny. Jeśli Pimbleton wydaje ci się łatwy, spróbuj trybu trudnego. W trybie trudnym wszystko dzieje się szybciej: dni są krótsze, a czas płynie prędzej.</translation>
    </message>
    <message>
        <source>I seem to be doing something wrong! The game always ends suddenly!
You must check to see that Pimble&apos;s house is always clean and tidy, he is fed well and that you have all your bills paid on time.</source>
        <translation>Chyba robię coś źle! Gra zawsze nagle się kończy!
Pilnuj, żeby dom Pimble&apos;a był zawsze czysty i posprzątany, żeby Pimble dobrze jadł i żeby wszystkie rachunki były płacone na czas.</translation>
    </message>
    <message>
        <source>What do the games do for Pimble?
The games give your points a boost. To play the Magic 8 Ball game just type in a question and press enter. The answer to your question will be displayed. To play the Egg game click and hold down each button to change the speed and angle. The aim is to get the egg on the line.</source>
        <translation>Co gry dają Pimble&apos;owi?
Gry podnoszą twoje punkty. Żeby zagrać w Magiczną Kulę 8, wpisz pytanie i naciśnij Enter. Pojawi się odpowiedź na twoje pytanie. Żeby zagrać w Rzut jajkiem, kliknij i przytrzymaj każdy przycisk, żeby zmienić prędkość i kąt. Celem jest doprowadzić jajko do linii.</translation>
    </message>
    <message>
        <source>How can I reach the makers of Pimbleton?
Write to the Pimbleton developers at %1, or visit %2 for news and updates.</source>
        <translation>Jak się skontaktować z twórcami Pimbletonu?
Napisz do twórców Pimbletonu na adres %1 albo zajrzyj na %2 po nowości i aktualizacje.</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton for Windows 95/98/NT</source>
        <translation>Dzięki za grę w Pimbleton dla Windows 95/98/NT</translation>
    </message>
    <message>
        <source> Pimble Help...</source>
        <translation> Pomoc Pimble&apos;a...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton</source>
        <translation>Dzięki za grę w Pimbleton</translation>
    </message>
    <message>
        <source>For further help, write to the Pimbleton developers at %1</source>
        <translation>Jeśli potrzebujesz więcej pomocy, napisz do twórców Pimbletonu: %1</translation>
    </message>
    <message>
        <source>How does Pimble get through his first hours?</source>
        <translation>Jak Pimble przetrwa pierwsze godziny?</translation>
    </message>
</context>
<context>
    <name>frmHome</name>
    <message>
        <source> Welcome HOME Pimble</source>
        <translation> Witaj w DOMU, Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s home</source>
        <translation>Dom Pimble&apos;a</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Home. Please keep it clean and tidy...and pay the rent each week!</source>
        <translation>Witaj w domu Pimble&apos;a. Dbaj, żeby był czysty i posprzątany... i płać czynsz co tydzień!</translation>
    </message>
    <message>
        <source>Weekly Rent: $</source>
        <translation>Czynsz tygodniowy:</translation>
    </message>
    <message>
        <source>Weekly rent: $%1</source>
        <translation>Czynsz tygodniowy: %1</translation>
    </message>
    <message>
        <source>Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, interest will accumulate and we will be forced to take your belongings.</source>
        <translation>Czynsz płaci się co tydzień, gotówką w LOCAL BANK. Jeśli nie zapłacisz, narosną odsetki i będziemy zmuszeni zabrać twoje rzeczy.</translation>
    </message>
    <message>
        <source>Cleaning Solution</source>
        <translation>Płyn do czyszczenia</translation>
    </message>
    <message numerus="yes">
        <source>bottles.</source>
        <translation>
            <numerusform>butelka.</numerusform>
            <numerusform>butelki.</numerusform>
            <numerusform>butelek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaning solution: %1 bottles</source>
        <translation>
            <numerusform>Płyn do czyszczenia: %1 butelka</numerusform>
            <numerusform>Płyn do czyszczenia: %1 butelki</numerusform>
            <numerusform>Płyn do czyszczenia: %1 butelek</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanliness:</source>
        <translation>Czystość:</translation>
    </message>
    <message>
        <source>Cleanliness: %1%</source>
        <translation>Czystość: %1%</translation>
    </message>
    <message>
        <source>Cleaning solution</source>
        <translation>Płyn do czyszczenia</translation>
    </message>
    <message>
        <source>CLEAN</source>
        <translation>SPRZĄTNIJ</translation>
    </message>
    <message>
        <source>Clean the home with a bottle of solution (2 hours)</source>
        <translation>Posprzątaj dom butelką płynu (2 godziny)</translation>
    </message>
    <message>
        <source>Cleaning service</source>
        <translation>Sprzątanie</translation>
    </message>
    <message>
        <source>USE CLEANING SERVICE</source>
        <translation>WEZWIJ SPRZĄTANIE</translation>
    </message>
    <message>
        <source>Have the cleaning service you ordered clean the home</source>
        <translation>Niech zamówione sprzątanie wyczyści dom</translation>
    </message>
    <message>
        <source>R&amp;elax</source>
        <translation>&amp;Odpocznij</translation>
    </message>
    <message>
        <source>Put the feet up for 2 hours</source>
        <translation>Połóż nogi wysoko na 2 godziny</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source> Information...</source>
        <translation> Informacje...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>This information does not affect the game in any way and is provided purely as a guide to your success.</source>
        <translation>Te informacje w żaden sposób nie wpływają na grę, służą tylko jako wskazówka na drodze do sukcesu.</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Points are determined by time, happiness etc.</source>
        <translation>Punkty zależą od czasu, szczęścia itd.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation>Czas gry:</translation>
    </message>
    <message>
        <source>Time the current game has been open (seconds).</source>
        <translation>Jak długo ta gra jest otwarta (w sekundach).</translation>
    </message>
    <message numerus="yes">
        <source>Playing time: %1 seconds</source>
        <translation>
            <numerusform>Czas gry: %1 sekunda</numerusform>
            <numerusform>Czas gry: %1 sekundy</numerusform>
            <numerusform>Czas gry: %1 sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Ocena:</translation>
    </message>
    <message>
        <source>The rating Pimble has given you (1-10).</source>
        <translation>Ocena, jaką dał ci Pimble (1-10).</translation>
    </message>
    <message>
        <source>Rating: %1</source>
        <translation>Ocena: %1</translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation>Postęp:</translation>
    </message>
    <message>
        <source>You need 100% to finish the game.</source>
        <translation>Aby ukończyć grę, potrzebujesz 100%.</translation>
    </message>
    <message>
        <source>Percent complete: %1%</source>
        <translation>Postęp: %1%</translation>
    </message>
    <message>
        <source>Open Times:</source>
        <translation>Uruchomienia:</translation>
    </message>
    <message>
        <source>How many times you have run Pimbleton</source>
        <translation>Ile razy Pimbleton był uruchamiany</translation>
    </message>
    <message>
        <source>Open times: %1</source>
        <translation>Uruchomienia: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pimbleton - made with care by the Pimbleton developers</source>
        <translation>Pimbleton – z troską stworzony przez twórców Pimbletonu</translation>
    </message>
    <message>
        <source>Double-click to meet the makers</source>
        <translation>Kliknij dwa razy, żeby poznać twórców</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New/Reset Game</source>
        <translation>&amp;Nowa gra / reset</translation>
    </message>
    <message>
        <source>&amp;Game Information</source>
        <translation>&amp;Informacje o grze</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Options / Settings</source>
        <translation>&amp;Opcje / ustawienia</translation>
    </message>
    <message>
        <source>E&amp;xit Pimbleton</source>
        <translation>&amp;Zakończ Pimbleton</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Akcje</translation>
    </message>
    <message>
        <source>&amp;Talk to other Pimble</source>
        <translation>&amp;Rozmowa z innym Pimble&apos;em</translation>
    </message>
    <message>
        <source>T&amp;own Map</source>
        <translation>&amp;Mapa miasta</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>Idź do &amp;domu</translation>
    </message>
    <message>
        <source>&amp;Play with Pimble</source>
        <translation>&amp;Zabawa z Pimble&apos;em</translation>
    </message>
    <message>
        <source>Pimble &amp;Statistics</source>
        <translation>&amp;Statystyki Pimble&apos;a</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary...</source>
        <translation>Dzie&amp;nnik Pimble&apos;a...</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Trudność</translation>
    </message>
    <message>
        <source>&amp;Easy (Normal Mode)</source>
        <translation>Ł&amp;atwy (tryb normalny)</translation>
    </message>
    <message>
        <source>&amp;Hard (Advanced Mode)</source>
        <translation>T&amp;rudny (tryb zaawansowany)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Help with Pimble</source>
        <translation>&amp;Pomoc do Pimble&apos;a</translation>
    </message>
    <message>
        <source>Pimbleton on the &amp;Web</source>
        <translation>Pimbleton w &amp;sieci</translation>
    </message>
    <message>
        <source>&amp;About Pimbleton</source>
        <translation>&amp;O Pimbletonie</translation>
    </message>
    <message>
        <source>The sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>A cloud</source>
        <translation>Chmura</translation>
    </message>
    <message>
        <source>Pimble&apos;s house</source>
        <translation>Dom Pimble&apos;a</translation>
    </message>
    <message>
        <source>A flower</source>
        <translation>Kwiatek</translation>
    </message>
    <message>
        <source>A mushroom</source>
        <translation>Grzyb</translation>
    </message>
    <message>
        <source>A herb</source>
        <translation>Zioło</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Śpij</translation>
    </message>
    <message>
        <source>Put Pimble to bed once his day is over</source>
        <translation>Połóż Pimble&apos;a spać, gdy jego dzień się skończy</translation>
    </message>
    <message>
        <source>Eat</source>
        <translation>Jedz</translation>
    </message>
    <message>
        <source>Give Pimble a meal when he is hungry</source>
        <translation>Daj Pimble&apos;owi jeść, gdy jest głodny</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Gadaj</translation>
    </message>
    <message>
        <source>Talk to another Pimble over the network</source>
        <translation>Porozmawiaj z innym Pimble&apos;em przez sieć</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Go to the Town Centre</source>
        <translation>Idź do centrum miasta</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Play with Pimble</source>
        <translation>Pobaw się z Pimble&apos;em</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Zostało:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>godz.</numerusform>
            <numerusform>godz.</numerusform>
            <numerusform>godz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Pozostały czas: %1 godzina</numerusform>
            <numerusform>Pozostały czas: %1 godziny</numerusform>
            <numerusform>Pozostały czas: %1 godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dni:</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Dni: %1</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Jedzenie:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>porcja.</numerusform>
            <numerusform>porcje.</numerusform>
            <numerusform>porcji.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Jedzenie: %1 porcja</numerusform>
            <numerusform>Jedzenie: %1 porcje</numerusform>
            <numerusform>Jedzenie: %1 porcji</numerusform>
        </translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Gotówka:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Gotówka: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stan: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Szczęście:</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Szczęście: %1%</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Praca:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>No current messages.</source>
        <translation>Brak nowych wiadomości.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Praca: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Uwaga: %1</translation>
    </message>
    <message>
        <source>You have another copy of Pimbleton running at the same time, this copy will automatically close.</source>
        <translation>Inna kopia Pimbletonu już działa, ta kopia zamknie się automatycznie.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Dzięki za korzystanie z Pimbletonu!</translation>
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
        <translation>Pimbleton tworzą twórcy Pimbletonu – mała grupa ludzi, którzy dla przyjemności piszą darmowe gry. Mamy nadzieję, że Pimble da ci tyle radości, co nam.

Nowości i aktualizacje:
%1

Napisz do nas:
%2</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Thanks for playing Pimbleton</source>
        <translation>Dzięki za grę w Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Pimbleton Options</source>
        <translation> Opcje Pimbletonu</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>These settings should only be modified by an adult, for further information... please see Pimble Help or contact the Pimbleton developers.</source>
        <translation>Te ustawienia powinna zmieniać tylko osoba dorosła. Więcej informacji... znajdziesz w Pomocy Pimble&apos;a albo u twórców Pimbletonu.</translation>
    </message>
    <message>
        <source>Window Location</source>
        <translation>Położenie okna</translation>
    </message>
    <message>
        <source>The main window keeps its location on the desktop when you close it.</source>
        <translation>Główne okno zachowuje swoje miejsce na pulpicie, gdy je zamykasz.</translation>
    </message>
    <message>
        <source>RESET TO CENTER</source>
        <translation>NA ŚRODEK</translation>
    </message>
    <message>
        <source>Move the main window to the centre of the screen</source>
        <translation>Przesuń główne okno na środek ekranu</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Tytuł okna</translation>
    </message>
    <message>
        <source>You can rename the main window with a personal name if you wish. Try &quot;Sam&apos;s Pimble&quot;.</source>
        <translation>Jeśli chcesz, możesz nadać głównemu oknu własną nazwę. Spróbuj: „Pimble Sama”.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>Give the main window this title</source>
        <translation>Nadaj głównemu oknu ten tytuł</translation>
    </message>
    <message>
        <source>The main window now reads... &apos;%1&apos;.</source>
        <translation>Główne okno nazywa się teraz... „%1”.</translation>
    </message>
    <message>
        <source>The main window has been reset to Center Screen.</source>
        <translation>Główne okno wróciło na środek ekranu.</translation>
    </message>
</context>
<context>
    <name>frmPlay</name>
    <message>
        <source>It is most probable</source>
        <translation>Najprawdopodobniej tak</translation>
    </message>
    <message>
        <source>Definately not.</source>
        <translation>Zdecydowanie nie.</translation>
    </message>
    <message>
        <source>Yes, it is most certain.</source>
        <translation>Tak, to pewne.</translation>
    </message>
    <message>
        <source>It is not possible.</source>
        <translation>To niemożliwe.</translation>
    </message>
    <message>
        <source>I am uncertain of the question.</source>
        <translation>Nie rozumiem pytania.</translation>
    </message>
    <message>
        <source>I am not sure of the answer.</source>
        <translation>Nie znam odpowiedzi.</translation>
    </message>
    <message>
        <source> Pimble Playtime!</source>
        <translation> Zabawa z Pimble&apos;em!</translation>
    </message>
    <message>
        <source>Magic 8 Ball</source>
        <translation>Magiczna Kula 8</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pytanie:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Odp.:</translation>
    </message>
    <message>
        <source>Please ask the Magic 8 Ball a question.</source>
        <translation>Zadaj pytanie Magicznej Kuli 8.</translation>
    </message>
    <message>
        <source>Ask the Magic 8 Ball</source>
        <translation>Zapytaj Magiczną Kulę 8</translation>
    </message>
    <message>
        <source>Egg Ball</source>
        <translation>Rzut jajkiem</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Jajko</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <translation>Kąt w stopniach</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>Prędkość w metrach na sekundę</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zeruj</translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation>&amp;Rzuć!</translation>
    </message>
    <message>
        <source>The aim of Egg Ball is to get the Egg over the line. To change the Angle and Speed click and hold your mouse button on the Angle or Speed button. When you are ready, click Launch.</source>
        <translation>Celem Rzutu jajkiem jest przerzucić jajko za linię. Aby zmienić kąt i prędkość, kliknij i przytrzymaj przycisk Kąt lub Prędkość. Gdy wszystko gotowe, kliknij Rzuć.</translation>
    </message>
    <message>
        <source>You need to ask me a question!</source>
        <translation>Musisz zadać mi pytanie!</translation>
    </message>
    <message>
        <source>You just asked that question!</source>
        <translation>To pytanie już padło!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Udało się!</translation>
    </message>
    <message>
        <source>You didn&apos;t make it!</source>
        <translation>Nie udało się!</translation>
    </message>
</context>
<context>
    <name>frmReset</name>
    <message>
        <source> Reset Pimble?</source>
        <translation> Zresetować Pimble&apos;a?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Are you sure you wish to reset Pimbleton?</source>
        <translation>Na pewno chcesz zresetować Pimbleton?</translation>
    </message>
    <message>
        <source>By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank Account etc.</source>
        <translation>Reset Pimbletonu usunie wszystkie zapisane dane, np. pracę, gotówkę, konto w banku itd.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Pimble will now end...when you open Pimble again it will be reset.</source>
        <translation>Pimble się teraz zamknie... po ponownym otwarciu wszystko zacznie się od nowa.</translation>
    </message>
</context>
<context>
    <name>frmRob</name>
    <message>
        <source> Oh No!   You&apos;ve been robbed!</source>
        <translation> O nie!   Okradziono cię!</translation>
    </message>
    <message>
        <source>A thief</source>
        <translation>Złodziej</translation>
    </message>
    <message>
        <source>A thief stole your wallet!</source>
        <translation>Złodziej ukradł ci portfel!</translation>
    </message>
    <message>
        <source>It&apos;s a good idea to keep your money in your bank account so it is safe. Too bad!</source>
        <translation>Warto trzymać pieniądze na koncie w banku, tam są bezpieczne. Trudno!</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>OFFICIAL RELEASE 2 - July 17th 1999</source>
        <translation>OFICJALNE WYDANIE 2 – 17 lipca 1999</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Podczas gry w Pimbleton miej zainstalowaną czcionkę TAHOMA</translation>
    </message>
    <message>
        <source>Made by the Pimbleton developers</source>
        <translation>Stworzony przez twórców Pimbletonu</translation>
    </message>
    <message>
        <source>Free software, written in C++ with Qt</source>
        <translation>Wolne oprogramowanie, napisane w C++ z Qt</translation>
    </message>
    <message>
        <source>Click anywhere to begin</source>
        <translation>Kliknij gdziekolwiek, aby zacząć</translation>
    </message>
    <message>
        <source>Start Pimbleton</source>
        <translation>Uruchom Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Time Left:</source>
        <translation>Zostało czasu:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>godzina</numerusform>
            <numerusform>godziny</numerusform>
            <numerusform>godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours remaining in the current day.</source>
        <translation>Godziny, które zostały do końca dnia.</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Pozostały czas: %1 godzina</numerusform>
            <numerusform>Pozostały czas: %1 godziny</numerusform>
            <numerusform>Pozostały czas: %1 godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dni:</translation>
    </message>
    <message>
        <source>Days passed since you began playing.</source>
        <translation>Dni, które minęły od początku gry.</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Dni: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Szczęście:</translation>
    </message>
    <message>
        <source>Level of happiness.</source>
        <translation>Poziom szczęścia.</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Szczęście: %1%</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Jedzenie:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>porcja.</numerusform>
            <numerusform>porcje.</numerusform>
            <numerusform>porcji.</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of food you have left.</source>
        <translation>Ile jedzenia ci zostało.</translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Jedzenie: %1 porcja</numerusform>
            <numerusform>Jedzenie: %1 porcje</numerusform>
            <numerusform>Jedzenie: %1 porcji</numerusform>
        </translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Praca:</translation>
    </message>
    <message>
        <source>Your current job description.</source>
        <translation>Twoja obecna praca.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Praca: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Good, Unhappy or other.</source>
        <translation>Dobry, Smutny lub inny.</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stan: %1</translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Gotówka:</translation>
    </message>
    <message>
        <source>The amount of money you have to spend.</source>
        <translation>Pieniądze, które możesz wydać.</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Gotówka: %1</translation>
    </message>
    <message>
        <source>Bank Account: $</source>
        <translation>Konto w banku:</translation>
    </message>
    <message>
        <source>The amount of money in your Bank Account.</source>
        <translation>Pieniądze na twoim koncie w banku.</translation>
    </message>
    <message>
        <source>Bank account: $%1</source>
        <translation>Konto w banku: %1</translation>
    </message>
    <message>
        <source>Loans:</source>
        <translation>Pożyczki:</translation>
    </message>
    <message>
        <source>Number of Loans. Maximum being 5.</source>
        <translation>Liczba pożyczek. Najwyżej 5.</translation>
    </message>
    <message>
        <source>Loans: %1</source>
        <translation>Pożyczki: %1</translation>
    </message>
    <message>
        <source>Amount Owing: $</source>
        <translation>Dług:</translation>
    </message>
    <message>
        <source>The amount owing to the bank including interest.</source>
        <translation>Ile jesteś winien bankowi, razem z odsetkami.</translation>
    </message>
    <message>
        <source>Amount owing: $%1</source>
        <translation>Dług: %1</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Zaległy czynsz:</translation>
    </message>
    <message>
        <source>Amount of interest owing.</source>
        <translation>Zaległe odsetki.</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Zaległy czynsz: %1</translation>
    </message>
    <message>
        <source>Rent per week $</source>
        <translation>Czynsz tygodniowy:</translation>
    </message>
    <message>
        <source>Amount of rent payable each week.</source>
        <translation>Czynsz do zapłacenia co tydzień.</translation>
    </message>
    <message>
        <source>Rent per week: $%1</source>
        <translation>Czynsz tygodniowy: %1</translation>
    </message>
    <message>
        <source> Pimble Statistics</source>
        <translation> Statystyki Pimble&apos;a</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Complete Pimble Statistics</source>
        <translation>Wszystkie statystyki Pimble&apos;a</translation>
    </message>
</context>
<context>
    <name>frmTalk</name>
    <message>
        <source> Pimble Communication</source>
        <translation> Łączność Pimble&apos;a</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Communication Centre</source>
        <translation>Witaj w centrum łączności Pimble&apos;a</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer</source>
        <translation>Komputer Pimble&apos;a</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>Dymek</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>Other ID:</source>
        <translation>ID rozmówcy:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Rozłącz</translation>
    </message>
    <message>
        <source>Status / Information</source>
        <translation>Stan / informacje</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>NOT CONNECTED</source>
        <translation>NIE POŁĄCZONO</translation>
    </message>
    <message>
        <source>CONNECTED!</source>
        <translation>POŁĄCZONO!</translation>
    </message>
    <message>
        <source>Pimble&apos;s ID:</source>
        <translation>ID Pimble&apos;a:</translation>
    </message>
    <message>
        <source>Messages Sent:</source>
        <translation>Wysłane:</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Type your message in here</source>
        <translation>Tu wpisz swoją wiadomość</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>You need to enter your name!</source>
        <translation>Musisz wpisać swoje imię!</translation>
    </message>
    <message>
        <source>You need to enter the other person&apos;s ID number!</source>
        <translation>Musisz wpisać ID drugiej osoby!</translation>
    </message>
    <message>
        <source>You are not connected!</source>
        <translation>Brak połączenia!</translation>
    </message>
    <message>
        <source>Pimble couldn&apos;t send that to the other computer. Check the other ID and the network, then try again.</source>
        <translation>Pimble nie zdołał wysłać tego do drugiego komputera. Sprawdź ID rozmówcy i sieć, a potem spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Pimble can&apos;t find the computer called &quot;%1&quot;. Check the other ID and try again.</source>
        <translation>Pimble nie może znaleźć komputera o nazwie „%1”. Sprawdź ID rozmówcy i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer has received an unknown error!</source>
        <translation>Komputer Pimble&apos;a dostał nieznany błąd!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>NO CONNECTION</source>
        <translation>BRAK POŁĄCZENIA</translation>
    </message>
</context>
<context>
    <name>frmWOW</name>
    <message>
        <source> Congratulations!</source>
        <translation> Gratulacje!</translation>
    </message>
    <message>
        <source>A trophy</source>
        <translation>Puchar</translation>
    </message>
    <message>
        <source>You have been working at the CIRCUS for a very long time! Please accept an award from us for your service.</source>
        <translation>Pracujesz w CIRCUS od bardzo dawna! Przyjmij od nas nagrodę za swoją służbę.</translation>
    </message>
    <message>
        <source>$5000 GIFT!</source>
        <translation>5000&#xa0;$ W PREZENCIE!</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Gotówka:</translation>
    </message>
</context>
<context>
    <name>frmWeb</name>
    <message>
        <source>The website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>You can always get updates from our Website, up-to-date information on our products and services, and information on new products. The address is below...</source>
        <translation>Na naszej stronie zawsze znajdziesz aktualizacje, świeże informacje o naszych produktach i usługach oraz o nowych produktach. Adres jest poniżej...</translation>
    </message>
    <message>
        <source>Website address</source>
        <translation>Adres strony</translation>
    </message>
    <message>
        <source>If that address cannot be reached, the same pages are kept at:
%1</source>
        <translation>Jeśli ten adres nie działa, te same strony znajdziesz pod:
%1</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>1. Get a job: press Map, go to EZI CLEANING SERVICE and click &apos;Interview&apos;. Each click on &apos;Work&apos; earns an hour&apos;s wage.</source>
        <translation>1. Znajdź pracę: naciśnij „Mapa”, idź do EZI CLEANING SERVICE i kliknij „Rozmowa”. Każde kliknięcie „Pracuj” to zapłata za godzinę.</translation>
    </message>
    <message>
        <source>2. Buy groceries at the LOCAL STORE before Pimble gets hungry, then press Eat.</source>
        <translation>2. Kup jedzenie w LOCAL STORE, zanim Pimble zgłodnieje, a potem naciśnij „Jedz”.</translation>
    </message>
    <message>
        <source>3. Short of money? The LOCAL BANK lends you $1000.</source>
        <translation>3. Brakuje pieniędzy? LOCAL BANK pożyczy ci 1000&#xa0;$.</translation>
    </message>
    <message>
        <source> Welcome to Pimbleton</source>
        <translation> Witaj w Pimbleton</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Witaj</translation>
    </message>
    <message>
        <source>Welcome! Pimble starts with no money, and he gets hungry within a few minutes.</source>
        <translation>Witaj! Pimble zaczyna bez grosza, a już po kilku minutach robi się głodny.</translation>
    </message>
    <message>
        <source>&amp;Let&apos;s go!</source>
        <translation>&amp;Zaczynamy!</translation>
    </message>
</context>
<context>
    <name>frmWork</name>
    <message>
        <source> Welcome to the Town Centre</source>
        <translation> Witaj w centrum miasta</translation>
    </message>
    <message>
        <source>Circus face</source>
        <translation>Twarz klauna</translation>
    </message>
    <message>
        <source>Banknote</source>
        <translation>Banknot</translation>
    </message>
    <message>
        <source>Factory building</source>
        <translation>Budynek fabryki</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Red building</source>
        <translation>Czerwony budynek</translation>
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
        <translation>DOM</translation>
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
        <translation>Torba z zakupami</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Drzewo</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>JEZIORO</translation>
    </message>
    <message>
        <source>DISCOUNT ELECTRIC</source>
        <translation>DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Please choose a place to visit.</source>
        <translation>Wybierz, dokąd chcesz pójść.</translation>
    </message>
    <message>
        <source>The lake is not available to the public at the moment.</source>
        <translation>Jezioro jest teraz zamknięte dla publiczności.</translation>
    </message>
    <message>
        <source>&amp;Return..</source>
        <translation>&amp;Wróć..</translation>
    </message>
    <message>
        <source>No time left to go for a new job!</source>
        <translation>Nie ma już czasu, żeby szukać nowej pracy!</translation>
    </message>
</context>
<context>
    <name>frmYear</name>
    <message>
        <source> One year milestone...</source>
        <translation> Rok minął...</translation>
    </message>
    <message>
        <source>A gift</source>
        <translation>Prezent</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>Congratulations on your one year milestone! I hope you will continue to make Pimble&apos;s life happy!</source>
        <translation>Gratulacje z okazji pierwszego roku! Mam nadzieję, że dalej będziesz dbać o szczęście Pimble&apos;a!</translation>
    </message>
    <message>
        <source>Please accept a gift of $5000 from your next door neighbour for being such a good friend!</source>
        <translation>Przyjmij 5000&#xa0;$ w prezencie od sąsiada zza ściany za to, że jesteś tak dobrym przyjacielem!</translation>
    </message>
</context>
</TS>
