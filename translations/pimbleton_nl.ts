<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Bank</name>
    <message>
        <source>Please type the amount as a number of dollars, such as %1, using only the digits 0 to 9 and at most one decimal point.</source>
        <translation>Typ het bedrag als een aantal dollars, bijvoorbeeld %1, met alleen de cijfers 0 tot en met 9 en hoogstens één decimaalteken.</translation>
    </message>
    <message>
        <source>You cannot pay a negative amount. Please type how many dollars you would like to pay.</source>
        <translation>Je kunt geen negatief bedrag betalen. Typ hoeveel dollar je wilt betalen.</translation>
    </message>
    <message>
        <source>You do not have that much money!</source>
        <translation>Zoveel geld heb je niet!</translation>
    </message>
    <message>
        <source>You only have $%1 in your %2!</source>
        <translation>Op je %2 staat nog maar $&#xa0;%1!</translation>
    </message>
    <message>
        <source>You do not have $100 to deposit!</source>
        <translation>Je hebt geen $&#xa0;100 om te storten!</translation>
    </message>
    <message>
        <source>Pimble deposited $100.</source>
        <translation>Pimble heeft $&#xa0;100 gestort.</translation>
    </message>
    <message>
        <source>You do not have $100 in your account sir.</source>
        <translation>Je hebt geen $&#xa0;100 op je rekening.</translation>
    </message>
    <message>
        <source>Pimble withdrew $100.</source>
        <translation>Pimble heeft $&#xa0;100 opgenomen.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of loans, you cannot borrow any more money.</source>
        <translation>Je hebt al het maximale aantal leningen, je kunt geen geld meer lenen.</translation>
    </message>
    <message>
        <source>Your loan has been accepted. Total amount payable $%1</source>
        <translation>Je lening is goedgekeurd. Totaal terug te betalen: $&#xa0;%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 loans. You owe $%2. Interest is calculated when you sleep.</source>
        <translation>
            <numerusform>Je hebt %1 lening. Je bent $&#xa0;%2 schuldig. De rente wordt berekend als je slaapt.</numerusform>
            <numerusform>Je hebt %1 leningen. Je bent $&#xa0;%2 schuldig. De rente wordt berekend als je slaapt.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have any loans at the moment.</source>
        <translation>Je hebt op dit moment geen leningen.</translation>
    </message>
    <message>
        <source>How much would you like to pay off your loan?</source>
        <translation>Hoeveel wil je van je lening aflossen?</translation>
    </message>
    <message>
        <source>Pay money off loan...</source>
        <translation>Lening aflossen...</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>lening</translation>
    </message>
    <message>
        <source>Your loan has been finalised...thankyou for using the LOCAL BANK!</source>
        <translation>Je lening is afgelost... bedankt dat je voor de LOCAL BANK hebt gekozen!</translation>
    </message>
    <message>
        <source>You now have $%1 left to pay off</source>
        <translation>Je moet nog $&#xa0;%1 aflossen</translation>
    </message>
    <message>
        <source>You do not owe any rent at the moment!</source>
        <translation>Je hebt op dit moment geen huurschuld!</translation>
    </message>
    <message>
        <source>How much would you like to pay off your rent account?</source>
        <translation>Hoeveel wil je op je huurrekening betalen?</translation>
    </message>
    <message>
        <source>Pay money into rent account...</source>
        <translation>Geld op huurrekening storten...</translation>
    </message>
    <message>
        <source>rent account</source>
        <translation>huurrekening</translation>
    </message>
    <message>
        <source>Your rent is now paid in full. Thankyou!</source>
        <translation>Je huur is nu helemaal betaald. Bedankt!</translation>
    </message>
    <message>
        <source>You now have $%1 owing in your rent account.</source>
        <translation>Je hebt nog $&#xa0;%1 openstaan op je huurrekening.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>&amp;Return...</source>
        <translation>&amp;Terug...</translation>
    </message>
</context>
<context>
    <name>DesktopNotices</name>
    <message>
        <source>Give him a meal, or the game ends.</source>
        <translation>Geef hem te eten, anders is het spel afgelopen.</translation>
    </message>
    <message>
        <source>Cheer him up, or the game ends.</source>
        <translation>Vrolijk hem op, anders is het spel afgelopen.</translation>
    </message>
    <message>
        <source>Clean his home, or the game ends.</source>
        <translation>Maak zijn huis schoon, anders is het spel afgelopen.</translation>
    </message>
    <message>
        <source>Show Pimble</source>
        <translation>Pimble tonen</translation>
    </message>
    <message>
        <source>Pay it at the LOCAL BANK before the next rent falls due.</source>
        <translation>Betaal hem bij de LOCAL BANK voordat de volgende huur betaald moet worden.</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Still playing</source>
        <translation>Speelt nog</translation>
    </message>
    <message>
        <source>Went hungry</source>
        <translation>Te veel honger</translation>
    </message>
    <message>
        <source>Too unhappy</source>
        <translation>Te ongelukkig</translation>
    </message>
    <message>
        <source>Home too dirty</source>
        <translation>Huis te vies</translation>
    </message>
    <message>
        <source>Evicted for rent</source>
        <translation>Uit huis gezet</translation>
    </message>
    <message>
        <source>Seized by the bank</source>
        <translation>Bank legde beslag</translation>
    </message>
    <message>
        <source>Ran out of cash</source>
        <translation>Geen geld meer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Gereset</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Uitgespeeld</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Onleesbaar</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>the file %1 was written by a newer Pimbleton</source>
        <translation>het bestand %1 is geschreven door een nieuwere Pimbleton</translation>
    </message>
    <message>
        <source>the file %1 is read-only and of an older kind</source>
        <translation>het bestand %1 is alleen-lezen en van een ouder soort</translation>
    </message>
    <message>
        <source>the file %1 cannot be used and cannot be put aside</source>
        <translation>het bestand %1 kan niet worden gebruikt en niet opzij worden gezet</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary was damaged. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Het dagboek van Pimble was beschadigd. Het is opzijgezet als %1 en vandaag begint een nieuw dagboek.</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary could not be written the way Pimbleton keeps it. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Het dagboek van Pimble kon niet worden geschreven zoals Pimbleton het bijhoudt. Het is opzijgezet als %1 en vandaag begint een nieuw dagboek.</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary cannot keep the story of this game: %1. You can go on playing; the diary misses what happens until it can be written again.</source>
        <translation>Het dagboek van Pimble kan het verhaal van dit spel niet bijhouden: %1. Je kunt gewoon verder spelen; het dagboek mist wat er gebeurt tot het weer kan worden geschreven.</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>het bestand %1 is alleen-lezen</translation>
    </message>
    <message>
        <source>another program is using the file %1</source>
        <translation>een ander programma gebruikt het bestand %1</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <translation>de schijf waarop %1 staat is vol</translation>
    </message>
    <message>
        <source>the file %1 may not be written</source>
        <translation>het bestand %1 mag niet worden geschreven</translation>
    </message>
    <message>
        <source>the file %1 is damaged</source>
        <translation>het bestand %1 is beschadigd</translation>
    </message>
    <message>
        <source>the file %1 is not laid out as Pimbleton keeps it</source>
        <translation>het bestand %1 is niet ingedeeld zoals Pimbleton het bijhoudt</translation>
    </message>
    <message>
        <source>the file %1 cannot be read or written</source>
        <translation>het bestand %1 kan niet worden gelezen of geschreven</translation>
    </message>
</context>
<context>
    <name>DiaryGamesModel</name>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Best job</source>
        <translation>Beste baan</translation>
    </message>
    <message>
        <source>Done %</source>
        <translation>Voltooid %</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Hoe het afliep</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Zwaar</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Licht</translation>
    </message>
</context>
<context>
    <name>Employment</name>
    <message>
        <source>There is no time left to for an interview!</source>
        <translation>Er is geen tijd meer voor een sollicitatiegesprek!</translation>
    </message>
    <message>
        <source>I&apos;m sorry but your not suitable for this position!</source>
        <translation>Sorry, maar je bent niet geschikt voor deze baan!</translation>
    </message>
    <message>
        <source>There is no time left to work!</source>
        <translation>Er is geen tijd meer om te werken!</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Pimbleton cannot save your game: the disk is full. The file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Make room on the disk: Pimbleton keeps trying to save.</source>
        <translation>Pimbleton kan je spel niet opslaan: de schijf is vol. Het bestand %1 kan niet worden geschreven. Je kunt verder spelen, maar wat er vanaf nu gebeurt, kan verloren gaan als Pimbleton stopt. Maak ruimte vrij op de schijf: Pimbleton blijft proberen op te slaan.</translation>
    </message>
    <message>
        <source>Pimbleton cannot save your game: the file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Check that the file and its folder may be written to.</source>
        <translation>Pimbleton kan je spel niet opslaan: het bestand %1 kan niet worden geschreven. Je kunt verder spelen, maar wat er vanaf nu gebeurt, kan verloren gaan als Pimbleton stopt. Controleer of er naar het bestand en de map ervan geschreven mag worden.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Bedankt voor het gebruiken van Pimbleton!</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>The rent is due.</source>
        <translation>De huur moet betaald worden.</translation>
    </message>
    <message>
        <source>Pimble is hungry!</source>
        <translation>Pimble heeft honger!</translation>
    </message>
    <message>
        <source>Pimble is unhappy!</source>
        <translation>Pimble is ongelukkig!</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty!</source>
        <translation>Het huis van Pimble is vies!</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>er staat iets anders dan een bestand op die plek</translation>
    </message>
    <message>
        <source>Pimbleton is not allowed to read it</source>
        <translation>Pimbleton mag het niet lezen</translation>
    </message>
    <message>
        <source>the disk could not read it</source>
        <translation>de schijf kon het niet lezen</translation>
    </message>
    <message>
        <source>Pimbleton cannot read your saved game in the file %1: %2.

Nothing has been changed: Pimbleton leaves the file as it is and will now close. Once the file can be read again, Pimble carries on where he was. To begin a new game instead, move the file away.</source>
        <translation>Pimbleton kan je opgeslagen spel in het bestand %1 niet lezen: %2.

Er is niets veranderd: Pimbleton laat het bestand zoals het is en sluit nu af. Zodra het bestand weer te lezen is, gaat Pimble verder waar hij was. Wil je liever een nieuw spel beginnen, verplaats het bestand dan naar een andere plek.</translation>
    </message>
    <message>
        <source>Hard mode selected.</source>
        <translation>Moeilijke modus gekozen.</translation>
    </message>
    <message>
        <source>Easy mode selected.</source>
        <translation>Makkelijke modus gekozen.</translation>
    </message>
    <message>
        <source>Your rent is now due...please visit the bank and pay.</source>
        <translation>Je huur moet nu betaald worden... ga naar de bank om te betalen.</translation>
    </message>
    <message>
        <source>Im not hungry at the moment.</source>
        <translation>Ik heb nu geen honger.</translation>
    </message>
    <message>
        <source>You do not have any food! Please visit the LOCAL STORE and buy some.</source>
        <translation>Je hebt geen eten! Ga naar de LOCAL STORE en koop wat.</translation>
    </message>
    <message>
        <source>MMM Yum! Thankyou!</source>
        <translation>MMM lekker! Bedankt!</translation>
    </message>
    <message>
        <source>It&apos;s not time for me to sleep yet!</source>
        <translation>Het is nog geen tijd om te slapen!</translation>
    </message>
    <message>
        <source>Pimble doesn&apos;t have a computer, so he can&apos;t talk.</source>
        <translation>Pimble heeft geen computer, dus hij kan niet praten.</translation>
    </message>
    <message>
        <source>You have not paid your rent so you have been kicked out of your home.</source>
        <translation>Je hebt je huur niet betaald, dus je bent uit je huis gezet.</translation>
    </message>
    <message>
        <source>You have not finalised your loan so the bank has taken everything you own.</source>
        <translation>Je hebt je lening niet afgelost, dus de bank heeft alles afgepakt wat je had.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>You don&apos;t have time left to clean!</source>
        <translation>Je hebt geen tijd meer om schoon te maken!</translation>
    </message>
    <message>
        <source>You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.</source>
        <translation>Je hebt geen schoonmaakmiddel, ga naar EZI CLEANING SERVICE en koop wat.</translation>
    </message>
    <message>
        <source>Wow! What a difference a little cleaning solution does!</source>
        <translation>Wauw! Wat een verschil maakt een beetje schoonmaakmiddel!</translation>
    </message>
    <message>
        <source>You haven&apos;t ordered the cleaning service, please visit EZI CLEANING SERVICE.</source>
        <translation>Je hebt de schoonmaakdienst niet besteld, ga naar EZI CLEANING SERVICE.</translation>
    </message>
    <message>
        <source>Wow! They did a fantastic job!</source>
        <translation>Wauw! Die hebben fantastisch werk geleverd!</translation>
    </message>
    <message>
        <source>You don&apos;t have time to relax!</source>
        <translation>Je hebt geen tijd om te ontspannen!</translation>
    </message>
    <message>
        <source>Ahhhh....that&apos;s much better</source>
        <translation>Ahhhh.... dat is veel beter</translation>
    </message>
</context>
<context>
    <name>JobLadder</name>
    <message>
        <source>Cleaner</source>
        <translation>Schoonmaker</translation>
    </message>
    <message>
        <source>Register Operator</source>
        <translation>Kassamedewerker</translation>
    </message>
    <message>
        <source>Line Supervisor</source>
        <translation>Ploegleider</translation>
    </message>
    <message>
        <source>Assistant Manager</source>
        <translation>Assistent-manager</translation>
    </message>
    <message>
        <source>Bank Manager</source>
        <translation>Bankdirecteur</translation>
    </message>
    <message>
        <source>Professional Performer</source>
        <translation>Circusartiest</translation>
    </message>
    <message>
        <source>Congratulations! You got the Job! We pay $%1 per hour.</source>
        <translation>Gefeliciteerd! Je hebt de baan! We betalen $&#xa0;%1 per uur.</translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation>WERKLOOS</translation>
    </message>
</context>
<context>
    <name>Mood</name>
    <message>
        <source>Pimble is very hungry</source>
        <translation>Pimble heeft erge honger</translation>
    </message>
    <message>
        <source>Pimble is hungry</source>
        <translation>Pimble heeft honger</translation>
    </message>
    <message>
        <source>Pimble is very unhappy</source>
        <translation>Pimble is erg ongelukkig</translation>
    </message>
    <message>
        <source>Pimble is unhappy</source>
        <translation>Pimble is ongelukkig</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is very dirty</source>
        <translation>Het huis van Pimble is erg vies</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty</source>
        <translation>Het huis van Pimble is vies</translation>
    </message>
    <message>
        <source>Pimble is tired</source>
        <translation>Pimble is moe</translation>
    </message>
    <message>
        <source>Pimble is delighted</source>
        <translation>Pimble is dolblij</translation>
    </message>
    <message>
        <source>Pimble is content</source>
        <translation>Pimble is tevreden</translation>
    </message>
    <message>
        <source>%1 - 1 second left</source>
        <translation>%1 - nog 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %2 seconds left</source>
        <translation>
            <numerusform>%1 - nog %2 seconde</numerusform>
            <numerusform>%1 - nog %2 seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PauseWindow</name>
    <message>
        <source> Paused</source>
        <translation> Gepauzeerd</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Pimble is waiting for you</source>
        <translation>Pimble wacht op je</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Verder spelen</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Pimble now has a computer! You can communicate with your friends!</source>
        <translation>Pimble heeft nu een computer! Je kunt met je vrienden praten!</translation>
    </message>
    <message>
        <source>You already have a computer Pimble!</source>
        <translation>Je hebt al een computer, Pimble!</translation>
    </message>
    <message>
        <source>Fridge</source>
        <translation>Koelkast</translation>
    </message>
    <message>
        <source>Pimble now has a fridge! You can store food safely in there.</source>
        <translation>Pimble heeft nu een koelkast! Daarin blijft je eten goed.</translation>
    </message>
    <message>
        <source>You already have a fridge Pimble!</source>
        <translation>Je hebt al een koelkast, Pimble!</translation>
    </message>
    <message>
        <source>Washing Machine</source>
        <translation>Wasmachine</translation>
    </message>
    <message>
        <source>Pimble now has a Washing Machine! Clean clothes make you happy and healthy.</source>
        <translation>Pimble heeft nu een wasmachine! Van schone kleren word je blij en gezond.</translation>
    </message>
    <message>
        <source>You already have a Washing Machine Pimble!</source>
        <translation>Je hebt al een wasmachine, Pimble!</translation>
    </message>
    <message>
        <source>Purchase Solution @</source>
        <translation>Schoonmaakmiddel @</translation>
    </message>
    <message>
        <source>Pimble purchased Cleaning Solution.</source>
        <translation>Pimble heeft schoonmaakmiddel gekocht.</translation>
    </message>
    <message>
        <source>Home Service @</source>
        <translation>Schoonmaakdienst @</translation>
    </message>
    <message>
        <source>Pimble purchased Home Service.</source>
        <translation>Pimble heeft de schoonmaakdienst besteld.</translation>
    </message>
    <message>
        <source>Purchase Groceries @</source>
        <translation>Boodschappen @</translation>
    </message>
    <message>
        <source>Pimble purchased groceries.</source>
        <translation>Pimble heeft boodschappen gedaan.</translation>
    </message>
    <message>
        <source>Because you don&apos;t have a fridge, most of your food has perished.</source>
        <translation>Omdat je geen koelkast hebt, is het meeste eten bedorven.</translation>
    </message>
    <message>
        <source>Purchase Magazine @</source>
        <translation>Tijdschrift @</translation>
    </message>
    <message>
        <source>Pimble purchased a magazine.</source>
        <translation>Pimble heeft een tijdschrift gekocht.</translation>
    </message>
    <message>
        <source>Purchase Lollies @</source>
        <translation>Snoep @</translation>
    </message>
    <message>
        <source>MMM Yum!</source>
        <translation>MMM lekker!</translation>
    </message>
    <message>
        <source>Watch the Circus</source>
        <translation>Naar het circus</translation>
    </message>
    <message>
        <source>That was fantastic!</source>
        <translation>Dat was fantastisch!</translation>
    </message>
    <message>
        <source>You do not have enough money to watch the circus.</source>
        <translation>Je hebt niet genoeg geld om naar het circus te gaan.</translation>
    </message>
    <message>
        <source>Buy Fairy Floss</source>
        <translation>Suikerspin kopen</translation>
    </message>
    <message>
        <source>You do not have enough money to purchase that.</source>
        <translation>Je hebt niet genoeg geld om dat te kopen.</translation>
    </message>
</context>
<context>
    <name>StatusField</name>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Hungry!</source>
        <translation>Honger!</translation>
    </message>
    <message>
        <source>Unhappy</source>
        <translation>Somber</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>1 hour left</source>
        <translation>nog 1 uur</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours left</source>
        <translation>
            <numerusform>nog %1 uur</numerusform>
            <numerusform>nog %1 uur</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - %2 - $%3 funds</source>
        <translation>%1 - %2 - geld: $&#xa0;%3</translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>An egg</source>
        <translation>Een ei</translation>
    </message>
    <message>
        <source>The virtual pet who lives on your desktop</source>
        <translation>Het virtuele huisdier dat op je bureaublad woont</translation>
    </message>
</context>
<context>
    <name>Workplace</name>
    <message>
        <source> Welcome to LILYPILY CIRCUS</source>
        <translation> Welkom bij LILYPILY CIRCUS</translation>
    </message>
    <message>
        <source>Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a ticket?</source>
        <translation>Welkom bij LILYPILY CIRCUS! We hebben de hele dag voorstellingen, elke dag! Koop toch een kaartje!</translation>
    </message>
    <message>
        <source>Circus tent</source>
        <translation>Circustent</translation>
    </message>
    <message>
        <source> Welcome to EZI CLEANING SERVICE</source>
        <translation> Welkom bij EZI CLEANING SERVICE</translation>
    </message>
    <message>
        <source>Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution for only $17.95!</source>
        <translation>Hallo! Welkom bij EZI CLEANING SERVICE. We hebben schoonmaakmiddel voor je huis voor maar $&#xa0;17,95!</translation>
    </message>
    <message>
        <source>Cleaning sponge</source>
        <translation>Schoonmaakspons</translation>
    </message>
    <message>
        <source> Welcome to DISCOUNT ELECTRIC</source>
        <translation> Welkom bij DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Good Day Sir, We have extremely cheap appliances for your home! Borrow money if you can because these prices can&apos;t last!</source>
        <translation>Goedendag! We hebben spotgoedkope apparaten voor je huis! Leen geld als het kan, want deze prijzen blijven niet!</translation>
    </message>
    <message>
        <source>Electric plug</source>
        <translation>Stekker</translation>
    </message>
    <message>
        <source> Welcome to THE FACTORY</source>
        <translation> Welkom bij THE FACTORY</translation>
    </message>
    <message>
        <source>Hello Sir, how can we help you today? If you have any questions don&apos;t hesitate to ask me.</source>
        <translation>Hallo, waarmee kunnen we je vandaag helpen? Als je vragen hebt, stel ze gerust aan mij.</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>De fabriek</translation>
    </message>
    <message>
        <source> Welcome to the LOCAL STORE</source>
        <translation> Welkom bij de LOCAL STORE</translation>
    </message>
    <message>
        <source>Hello! Welcome to the LOCAL STORE. We have banana&apos;s on sale this week for 99c per kilo!</source>
        <translation>Hallo! Welkom bij de LOCAL STORE. Deze week zijn de bananen in de aanbieding voor 99 cent per kilo!</translation>
    </message>
    <message>
        <source>Shopping cart</source>
        <translation>Winkelwagen</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Solliciteren...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Werken</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About Pimbleton</source>
        <translation> Over Pimbleton</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Installeer het lettertype TAHOMA om Pimbleton te gebruiken</translation>
    </message>
    <message>
        <source>Made with care by the Pimbleton developers</source>
        <translation>Met zorg gemaakt door de ontwikkelaars van Pimbleton</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmeren</translation>
    </message>
    <message>
        <source>The Pimbleton developers</source>
        <translation>De ontwikkelaars van Pimbleton</translation>
    </message>
    <message>
        <source>Graphics / Design</source>
        <translation>Grafisch ontwerp</translation>
    </message>
    <message>
        <source>The Pimbleton developers
Pictures: Twemoji, CC-BY 4.0</source>
        <translation>De ontwikkelaars van Pimbleton
Beelden: Twemoji, CC-BY 4.0</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Special Thanks</source>
        <translation>Speciale dank</translation>
    </message>
    <message>
        <source>Everyone who plays Pimbleton</source>
        <translation>Iedereen die Pimbleton speelt</translation>
    </message>
</context>
<context>
    <name>frmBank</name>
    <message>
        <source> Welcome to the LOCAL BANK</source>
        <translation> Welkom bij de LOCAL BANK</translation>
    </message>
    <message>
        <source>The LOCAL BANK</source>
        <translation>De LOCAL BANK</translation>
    </message>
    <message>
        <source>Hello and welcome to the LOCAL BANK. Your first loan is Interest Free for the first day! Interest is calculated daily afterwards.</source>
        <translation>Hallo en welkom bij de LOCAL BANK. Je eerste lening is de eerste dag renteloos! Daarna wordt de rente elke dag berekend.</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Storten</translation>
    </message>
    <message>
        <source>Put $100 of Pimble&apos;s funds into his account</source>
        <translation>Stort $&#xa0;100 van Pimbles geld op zijn rekening</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Take $100 out of Pimble&apos;s account</source>
        <translation>Neem $&#xa0;100 op van Pimbles rekening</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Lenen</translation>
    </message>
    <message>
        <source>Borrow $1000 from the bank (at most five loans)</source>
        <translation>Leen $&#xa0;1000 van de bank (hoogstens vijf leningen)</translation>
    </message>
    <message>
        <source>Current Rate</source>
        <translation>Huidige rente</translation>
    </message>
    <message>
        <source>Current rate: %1%</source>
        <translation>Huidige rente: %1%</translation>
    </message>
    <message>
        <source>Loan Information</source>
        <translation>Leninginformatie</translation>
    </message>
    <message>
        <source>How many loans Pimble has and how much he owes</source>
        <translation>Hoeveel leningen Pimble heeft en hoeveel hij schuldig is</translation>
    </message>
    <message>
        <source>Pay money into Loan</source>
        <translation>Lening aflossen</translation>
    </message>
    <message>
        <source>Pay money off Pimble&apos;s loans</source>
        <translation>Los een deel van Pimbles leningen af</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Huurschuld:</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Huurschuld: %1</translation>
    </message>
    <message>
        <source>Pay money in Rent Account</source>
        <translation>Huur betalen</translation>
    </message>
    <message>
        <source>Pay the rent Pimble owes</source>
        <translation>Betaal de huur die Pimble nog schuldig is</translation>
    </message>
    <message>
        <source>Account: $</source>
        <translation>Rekening:</translation>
    </message>
    <message>
        <source>Account: $%1</source>
        <translation>Rekening: %1</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Geld: %1</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Solliciteren...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Werken</translation>
    </message>
</context>
<context>
    <name>frmCircus</name>
    <message>
        <source>Circus light</source>
        <translation>Circuslamp</translation>
    </message>
</context>
<context>
    <name>frmCleaner</name>
    <message>
        <source>Home Service cleans your home without fuss!</source>
        <translation>Schoonmaakdienst: huis schoon, geen gedoe!</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Funds</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Geluk</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Eten</translation>
    </message>
    <message>
        <source>Cleanliness</source>
        <translation>Netheid</translation>
    </message>
    <message>
        <source> Pimble&apos;s Diary</source>
        <translation> Pimbles dagboek</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagboek</translation>
    </message>
    <message>
        <source>Pimble&apos;s Diary</source>
        <translation>Pimbles dagboek</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Funds $</source>
        <translation>Geld ($)</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Eregalerij</translation>
    </message>
    <message>
        <source>Each night Pimble sleeps, a page of this game is written here.</source>
        <translation>Elke nacht dat Pimble slaapt, wordt hier een bladzijde van dit spel geschreven.</translation>
    </message>
</context>
<context>
    <name>frmEnd</name>
    <message>
        <source> Game Over</source>
        <translation> Game over</translation>
    </message>
    <message>
        <source>Pimble is sad</source>
        <translation>Pimble is verdrietig</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>You have neglected Pimble and because of this he has gone to find a new owner. If you really want him to come back to you, click &apos;RESTART&apos; and he will give you another chance. If you wish to return to Windows, click &apos;EXIT&apos;</source>
        <translation>Je hebt Pimble verwaarloosd en daarom is hij een nieuw baasje gaan zoeken. Als je echt wilt dat hij bij je terugkomt, klik dan op ‘OPNIEUW’ en hij geeft je nog een kans. Wil je terug naar het bureaublad, klik dan op ‘STOPPEN’</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton!</source>
        <translation>Bedankt voor het spelen van Pimbleton!</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary</source>
        <translation>Pimbles &amp;dagboek</translation>
    </message>
    <message>
        <source>Pimble went hungry for too long: he had nothing to eat.</source>
        <translation>Pimble had te lang honger: hij had niets te eten.</translation>
    </message>
    <message>
        <source>Pimble was unhappy for too long: nothing cheered him up.</source>
        <translation>Pimble was te lang ongelukkig: niets kon hem opvrolijken.</translation>
    </message>
    <message>
        <source>Pimble&apos;s home stayed dirty for too long: nobody cleaned it.</source>
        <translation>Pimbles huis bleef te lang vies: niemand heeft het schoongemaakt.</translation>
    </message>
    <message>
        <source>Pimble was evicted: the rent was not paid in time.</source>
        <translation>Pimble is uit huis gezet: de huur werd niet op tijd betaald.</translation>
    </message>
    <message>
        <source>The LOCAL BANK seized everything: Pimble owed it more than $10000.</source>
        <translation>De LOCAL BANK heeft beslag gelegd op alles: Pimble was haar meer dan $&#xa0;10000 schuldig.</translation>
    </message>
    <message>
        <source>Pimble ran out of cash: his funds fell below $0.</source>
        <translation>Pimble was blut: zijn geld zakte onder $&#xa0;0.</translation>
    </message>
</context>
<context>
    <name>frmFactory</name>
    <message>
        <source>THE FACTORY does not offer any services it just manufactures confectionary. If you would like to apply for a job...you need to have an interview with the Manager.</source>
        <translation>THE FACTORY biedt geen diensten aan, er wordt alleen snoepgoed gemaakt. Wil je solliciteren naar een baan... dan heb je een gesprek nodig met de manager.</translation>
    </message>
</context>
<context>
    <name>frmFinish</name>
    <message>
        <source> Congratulations...</source>
        <translation> Gefeliciteerd...</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantastisch!</translation>
    </message>
    <message>
        <source>You have succeeded! Pimble has made it to the top! Not only does he have a great job, but also a great master, thankyou for looking after Pimble.</source>
        <translation>Het is je gelukt! Pimble is helemaal naar de top gegaan! Hij heeft niet alleen een geweldige baan, maar ook een geweldig baasje. Bedankt dat je zo goed voor Pimble hebt gezorgd.</translation>
    </message>
    <message>
        <source>You can keep playing Pimble, because your score can always be improved. Send the score below to the Pimbleton developers by e-mail and we will send you our hints and tips.</source>
        <translation>Je kunt met Pimble blijven spelen, want je score kan altijd beter. Stuur de score hieronder per e-mail naar de ontwikkelaars van Pimbleton, dan sturen we je onze tips en trucs.</translation>
    </message>
    <message>
        <source>THANKYOU FOR PLAYING!</source>
        <translation>BEDANKT VOOR HET SPELEN!</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>SCORE:</translation>
    </message>
    <message>
        <source>Balloons</source>
        <translation>Ballonnen</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Aim of the Game
The aim of the game is to get a job, earn money and be happy and content.</source>
        <translation>Doel van het spel
Het doel van het spel is een baan vinden, geld verdienen en blij en tevreden zijn.</translation>
    </message>
    <message>
        <source>What do I do?
In order to succeed you to to first get a job. To get a job you must have an interview. You can get a job at any of the buildings in town, just click on a store/service and then &apos;Interview&apos;. If you are accepted you will then be able to work. Each time you click the &apos;Work&apos; button an hour of time will be used and the wage will be directly paid to you in cash. However the more you work, the more unhappy you become.</source>
        <translation>Wat moet ik doen?
Om te slagen heb je eerst een baan nodig. Voor een baan moet je een sollicitatiegesprek hebben. Je kunt bij elk gebouw in de stad werken: klik op een winkel of dienst en dan op ‘Solliciteren’. Word je aangenomen, dan kun je werken. Elke keer dat je op ‘Werken’ klikt, gaat er een uur voorbij en krijg je je loon meteen contant uitbetaald. Maar hoe meer je werkt, hoe ongelukkiger je wordt.</translation>
    </message>
    <message>
        <source>Cleaning Solution? Where do I get that!
Cleaning Solution is required to clean your home. Each bottle of Cleaning Solution will clean 25% of the house and require an hour of time. If you choose home cleaning, the entire home is cleaned and no time is used. Cleaning Solution and Home Cleaning are available from EZI CLEANING SERVICE in town.</source>
        <translation>Schoonmaakmiddel? Waar haal ik dat?
Je hebt schoonmaakmiddel nodig om je huis schoon te maken. Elke fles schoonmaakmiddel maakt 25% van het huis schoon en kost een uur. Kies je de schoonmaakdienst, dan wordt het hele huis schoongemaakt en kost het geen tijd. Schoonmaakmiddel en de schoonmaakdienst koop je bij EZI CLEANING SERVICE in de stad.</translation>
    </message>
    <message>
        <source>How come my food only lasts for one serving?
Food perishes quickly without a refridgerator, so save your money and purchase one as soon as possible to avoid big grocery bills.</source>
        <translation>Waarom is mijn eten maar goed voor één portie?
Zonder koelkast bederft eten snel, dus spaar je geld en koop er zo snel mogelijk een, dan voorkom je hoge boodschappenrekeningen.</translation>
    </message>
    <message>
        <source>I&apos;ve been working for a long time, how come I still can&apos;t get a new job?
Everytime you get a new job, you need to have so many more hours experience to progress to the next...just be patient and keep working.</source>
        <translation>Ik werk al heel lang, waarom krijg ik nog steeds geen nieuwe baan?
Bij elke nieuwe baan heb je weer veel meer uren ervaring nodig om naar de volgende te gaan... heb geduld en blijf werken.</translation>
    </message>
    <message>
        <source>The diffuculty levels don&apos;t really seem to do anything!
Easy mode is the default play mode. If you are finding Pimbleton quite easy to play, try the Hard mode. Hard mode speeds up the time of everything so days are shorter and time passes quicker.</source>
        <translation>De moeilijkheidsgraden lijken niets uit te maken!
Makkelijk is de standaardmodus. Vind je Pimbleton best makkelijk, probeer dan de moeilijke modus. Daarin gaat alles sneller: de dagen zijn korter en de tijd gaat harder.</translation>
    </message>
    <message>
        <source>I seem to be doing something wrong! The game always ends suddenly!
You must check to see that Pimble&apos;s house is always clean and tidy, he is fed well and that you have all your bills paid on time.</source>
        <translation>Ik doe iets verkeerd! Het spel stopt altijd plotseling!
Zorg dat het huis van Pimble altijd schoon en netjes is, dat hij goed te eten krijgt en dat je al je rekeningen op tijd betaalt.</translation>
    </message>
    <message>
        <source>What do the games do for Pimble?
The games give your points a boost. To play the Magic 8 Ball game just type in a question and press enter. The answer to your question will be displayed. To play the Egg game click and hold down each button to change the speed and angle. The aim is to get the egg on the line.</source>
        <translation>Wat doen de spelletjes voor Pimble?
De spelletjes geven je punten een zetje. Voor de Magische 8-bal typ je een vraag en druk je op Enter. Dan zie je het antwoord op je vraag. Bij Eierbal houd je elke knop ingedrukt om de snelheid en de hoek te veranderen. Het doel is het ei op de lijn te krijgen.</translation>
    </message>
    <message>
        <source>How can I reach the makers of Pimbleton?
Write to the Pimbleton developers at %1, or visit %2 for news and updates.</source>
        <translation>Hoe bereik ik de makers van Pimbleton?
Schrijf naar de ontwikkelaars van Pimbleton via %1, of ga naar %2 voor nieuws en updates.</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton for Windows 95/98/NT</source>
        <translation>Bedankt voor het spelen van Pimbleton voor Windows 95/98/NT</translation>
    </message>
    <message>
        <source> Pimble Help...</source>
        <translation> Pimble Help...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton</source>
        <translation>Bedankt voor het spelen van Pimbleton</translation>
    </message>
    <message>
        <source>For further help, write to the Pimbleton developers at %1</source>
        <translation>Voor meer hulp kun je schrijven naar de ontwikkelaars van Pimbleton via %1</translation>
    </message>
    <message>
        <source>How does Pimble get through his first hours?</source>
        <translation>Hoe komt Pimble zijn eerste uren door?</translation>
    </message>
</context>
<context>
    <name>frmHome</name>
    <message>
        <source> Welcome HOME Pimble</source>
        <translation> Welkom THUIS, Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s home</source>
        <translation>Het huis van Pimble</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Home. Please keep it clean and tidy...and pay the rent each week!</source>
        <translation>Welkom in het huis van Pimble. Houd het schoon en netjes... en betaal elke week de huur!</translation>
    </message>
    <message>
        <source>Weekly Rent: $</source>
        <translation>Huur per week:</translation>
    </message>
    <message>
        <source>Weekly rent: $%1</source>
        <translation>Huur per week: %1</translation>
    </message>
    <message>
        <source>Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, interest will accumulate and we will be forced to take your belongings.</source>
        <translation>De huur moet elke week betaald worden. Je kunt contant betalen bij de LOCAL BANK. Betaal je niet, dan loopt de rente op en moeten we je spullen afpakken.</translation>
    </message>
    <message>
        <source>Cleaning Solution</source>
        <translation>Schoonmaakmiddel</translation>
    </message>
    <message numerus="yes">
        <source>bottles.</source>
        <translation>
            <numerusform>fles.</numerusform>
            <numerusform>flessen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaning solution: %1 bottles</source>
        <translation>
            <numerusform>Schoonmaakmiddel: %1 fles</numerusform>
            <numerusform>Schoonmaakmiddel: %1 flessen</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanliness:</source>
        <translation>Netheid:</translation>
    </message>
    <message>
        <source>Cleanliness: %1%</source>
        <translation>Netheid: %1%</translation>
    </message>
    <message>
        <source>Cleaning solution</source>
        <translation>Schoonmaakmiddel</translation>
    </message>
    <message>
        <source>CLEAN</source>
        <translation>POETSEN</translation>
    </message>
    <message>
        <source>Clean the home with a bottle of solution (2 hours)</source>
        <translation>Maak het huis schoon met een fles schoonmaakmiddel (2 uur)</translation>
    </message>
    <message>
        <source>Cleaning service</source>
        <translation>Schoonmaakdienst</translation>
    </message>
    <message>
        <source>USE CLEANING SERVICE</source>
        <translation>SCHOONMAAKDIENST</translation>
    </message>
    <message>
        <source>Have the cleaning service you ordered clean the home</source>
        <translation>Laat de schoonmaakdienst die je hebt besteld het huis schoonmaken</translation>
    </message>
    <message>
        <source>R&amp;elax</source>
        <translation>&amp;Ontspannen</translation>
    </message>
    <message>
        <source>Put the feet up for 2 hours</source>
        <translation>2 uur lekker de benen omhoog</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source> Information...</source>
        <translation> Informatie...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This information does not affect the game in any way and is provided purely as a guide to your success.</source>
        <translation>Deze informatie verandert niets aan het spel en is alleen bedoeld als leidraad voor je succes.</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Points are determined by time, happiness etc.</source>
        <translation>De punten hangen af van tijd, geluk enzovoort.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation>Speeltijd:</translation>
    </message>
    <message>
        <source>Time the current game has been open (seconds).</source>
        <translation>Hoelang dit spel al open is (seconden).</translation>
    </message>
    <message numerus="yes">
        <source>Playing time: %1 seconds</source>
        <translation>
            <numerusform>Speeltijd: %1 seconde</numerusform>
            <numerusform>Speeltijd: %1 seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Cijfer:</translation>
    </message>
    <message>
        <source>The rating Pimble has given you (1-10).</source>
        <translation>Het cijfer dat Pimble je heeft gegeven (1-10).</translation>
    </message>
    <message>
        <source>Rating: %1</source>
        <translation>Cijfer: %1</translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation>Voltooid:</translation>
    </message>
    <message>
        <source>You need 100% to finish the game.</source>
        <translation>Je hebt 100% nodig om het spel uit te spelen.</translation>
    </message>
    <message>
        <source>Percent complete: %1%</source>
        <translation>Voltooid: %1%</translation>
    </message>
    <message>
        <source>Open Times:</source>
        <translation>Keren geopend:</translation>
    </message>
    <message>
        <source>How many times you have run Pimbleton</source>
        <translation>Hoe vaak je Pimbleton hebt gestart</translation>
    </message>
    <message>
        <source>Open times: %1</source>
        <translation>Keren geopend: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pimbleton - made with care by the Pimbleton developers</source>
        <translation>Pimbleton - met zorg gemaakt door de makers van Pimbleton</translation>
    </message>
    <message>
        <source>Double-click to meet the makers</source>
        <translation>Dubbelklik om de makers te ontmoeten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New/Reset Game</source>
        <translation>&amp;Nieuw spel/Reset</translation>
    </message>
    <message>
        <source>&amp;Game Information</source>
        <translation>&amp;Spelinformatie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Options / Settings</source>
        <translation>&amp;Opties / Instellingen</translation>
    </message>
    <message>
        <source>E&amp;xit Pimbleton</source>
        <translation>Pimbleton &amp;afsluiten</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Acties</translation>
    </message>
    <message>
        <source>&amp;Talk to other Pimble</source>
        <translation>&amp;Praten met een andere Pimble</translation>
    </message>
    <message>
        <source>T&amp;own Map</source>
        <translation>Stads&amp;kaart</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>Naar &amp;huis</translation>
    </message>
    <message>
        <source>&amp;Play with Pimble</source>
        <translation>&amp;Spelen met Pimble</translation>
    </message>
    <message>
        <source>Pimble &amp;Statistics</source>
        <translation>S&amp;tatistieken van Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary...</source>
        <translation>Pimbles &amp;dagboek...</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Moeilijkheidsgraad</translation>
    </message>
    <message>
        <source>&amp;Easy (Normal Mode)</source>
        <translation>&amp;Makkelijk (normale modus)</translation>
    </message>
    <message>
        <source>&amp;Hard (Advanced Mode)</source>
        <translation>M&amp;oeilijk (gevorderde modus)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Help with Pimble</source>
        <translation>&amp;Hulp bij Pimble</translation>
    </message>
    <message>
        <source>Pimbleton on the &amp;Web</source>
        <translation>Pimbleton op het &amp;web</translation>
    </message>
    <message>
        <source>&amp;About Pimbleton</source>
        <translation>&amp;Over Pimbleton</translation>
    </message>
    <message>
        <source>The sun</source>
        <translation>De zon</translation>
    </message>
    <message>
        <source>A cloud</source>
        <translation>Een wolk</translation>
    </message>
    <message>
        <source>Pimble&apos;s house</source>
        <translation>Het huis van Pimble</translation>
    </message>
    <message>
        <source>A flower</source>
        <translation>Een bloem</translation>
    </message>
    <message>
        <source>A mushroom</source>
        <translation>Een paddenstoel</translation>
    </message>
    <message>
        <source>A herb</source>
        <translation>Een kruid</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Slapen</translation>
    </message>
    <message>
        <source>Put Pimble to bed once his day is over</source>
        <translation>Breng Pimble naar bed als zijn dag voorbij is</translation>
    </message>
    <message>
        <source>Eat</source>
        <translation>Eten</translation>
    </message>
    <message>
        <source>Give Pimble a meal when he is hungry</source>
        <translation>Geef Pimble te eten als hij honger heeft</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Praten</translation>
    </message>
    <message>
        <source>Talk to another Pimble over the network</source>
        <translation>Praat via het netwerk met een andere Pimble</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Go to the Town Centre</source>
        <translation>Ga naar het stadscentrum</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spelen</translation>
    </message>
    <message>
        <source>Play with Pimble</source>
        <translation>Speel met Pimble</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Tijd over:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>uur</numerusform>
            <numerusform>uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Tijd over: %1 uur</numerusform>
            <numerusform>Tijd over: %1 uur</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dagen:</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Dagen: %1</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Eten:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>portie.</numerusform>
            <numerusform>porties.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Eten: %1 portie</numerusform>
            <numerusform>Eten: %1 porties</numerusform>
        </translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Geld: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Geluk:</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Geluk: %1%</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Baan:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Bericht:</translation>
    </message>
    <message>
        <source>No current messages.</source>
        <translation>Geen berichten.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Baan: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Bericht: %1</translation>
    </message>
    <message>
        <source>You have another copy of Pimbleton running at the same time, this copy will automatically close.</source>
        <translation>Er draait tegelijk nog een Pimbleton, deze wordt automatisch afgesloten.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Bedankt voor het gebruiken van Pimbleton!</translation>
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
        <translation>Pimbleton is gemaakt door de ontwikkelaars van Pimbleton, een klein groepje mensen dat voor de lol vrije spellen schrijft. We hopen dat Pimble jou net zoveel plezier geeft als ons.

Nieuws en updates:
%1

Schrijf ons via:
%2</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Thanks for playing Pimbleton</source>
        <translation>Bedankt voor het spelen van Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Pimbleton Options</source>
        <translation> Opties van Pimbleton</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>These settings should only be modified by an adult, for further information... please see Pimble Help or contact the Pimbleton developers.</source>
        <translation>Alleen een volwassene mag deze instellingen veranderen. Meer weten... kijk in Pimble Help of mail de ontwikkelaars van Pimbleton.</translation>
    </message>
    <message>
        <source>Window Location</source>
        <translation>Vensterpositie</translation>
    </message>
    <message>
        <source>The main window keeps its location on the desktop when you close it.</source>
        <translation>Het hoofdvenster onthoudt zijn plek op het bureaublad als je het sluit.</translation>
    </message>
    <message>
        <source>RESET TO CENTER</source>
        <translation>CENTREREN</translation>
    </message>
    <message>
        <source>Move the main window to the centre of the screen</source>
        <translation>Zet het hoofdvenster midden op het scherm</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Venstertitel</translation>
    </message>
    <message>
        <source>You can rename the main window with a personal name if you wish. Try &quot;Sam&apos;s Pimble&quot;.</source>
        <translation>Je kunt het hoofdvenster een eigen naam geven als je wilt. Probeer eens ‘Sams Pimble’.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>OPSLAAN</translation>
    </message>
    <message>
        <source>Give the main window this title</source>
        <translation>Geef het hoofdvenster deze titel</translation>
    </message>
    <message>
        <source>The main window now reads... &apos;%1&apos;.</source>
        <translation>Het hoofdvenster heet nu... ‘%1’.</translation>
    </message>
    <message>
        <source>The main window has been reset to Center Screen.</source>
        <translation>Het hoofdvenster staat weer midden op het scherm.</translation>
    </message>
</context>
<context>
    <name>frmPlay</name>
    <message>
        <source>It is most probable</source>
        <translation>Zeer waarschijnlijk</translation>
    </message>
    <message>
        <source>Definately not.</source>
        <translation>Zeker niet.</translation>
    </message>
    <message>
        <source>Yes, it is most certain.</source>
        <translation>Ja, dat staat vast.</translation>
    </message>
    <message>
        <source>It is not possible.</source>
        <translation>Dat is niet mogelijk.</translation>
    </message>
    <message>
        <source>I am uncertain of the question.</source>
        <translation>Ik snap de vraag niet goed.</translation>
    </message>
    <message>
        <source>I am not sure of the answer.</source>
        <translation>Ik weet het antwoord niet zeker.</translation>
    </message>
    <message>
        <source> Pimble Playtime!</source>
        <translation> Speeltijd met Pimble!</translation>
    </message>
    <message>
        <source>Magic 8 Ball</source>
        <translation>Magische 8-bal</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Vraag:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwoord:</translation>
    </message>
    <message>
        <source>Please ask the Magic 8 Ball a question.</source>
        <translation>Stel de Magische 8-bal een vraag.</translation>
    </message>
    <message>
        <source>Ask the Magic 8 Ball</source>
        <translation>Vraag het de Magische 8-bal</translation>
    </message>
    <message>
        <source>Egg Ball</source>
        <translation>Eierbal</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <translation>Hoek in graden</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>Snelheid in meter per seconde</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation>&amp;Lanceren!</translation>
    </message>
    <message>
        <source>The aim of Egg Ball is to get the Egg over the line. To change the Angle and Speed click and hold your mouse button on the Angle or Speed button. When you are ready, click Launch.</source>
        <translation>Bij Eierbal moet het ei over de lijn. Houd de muisknop ingedrukt op de knop Hoek of Snelheid om die te veranderen. Ben je klaar, klik dan op Lanceren.</translation>
    </message>
    <message>
        <source>You need to ask me a question!</source>
        <translation>Je moet me wel een vraag stellen!</translation>
    </message>
    <message>
        <source>You just asked that question!</source>
        <translation>Die vraag stelde je net al!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Gelukt!</translation>
    </message>
    <message>
        <source>You didn&apos;t make it!</source>
        <translation>Net niet!</translation>
    </message>
</context>
<context>
    <name>frmReset</name>
    <message>
        <source> Reset Pimble?</source>
        <translation> Pimble resetten?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Are you sure you wish to reset Pimbleton?</source>
        <translation>Weet je zeker dat je Pimbleton wilt resetten?</translation>
    </message>
    <message>
        <source>By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank Account etc.</source>
        <translation>Als je Pimbleton reset, ben je alle opgeslagen gegevens kwijt, zoals je baan, geld, bankrekening enz.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Pimble will now end...when you open Pimble again it will be reset.</source>
        <translation>Pimble stopt nu... als je Pimble weer opent, begint hij opnieuw.</translation>
    </message>
</context>
<context>
    <name>frmRob</name>
    <message>
        <source> Oh No!   You&apos;ve been robbed!</source>
        <translation> O nee!   Je bent beroofd!</translation>
    </message>
    <message>
        <source>A thief</source>
        <translation>Een dief</translation>
    </message>
    <message>
        <source>A thief stole your wallet!</source>
        <translation>Je portemonnee is gestolen!</translation>
    </message>
    <message>
        <source>It&apos;s a good idea to keep your money in your bank account so it is safe. Too bad!</source>
        <translation>Het is slim om je geld op je bankrekening te zetten, daar is het veilig. Jammer!</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>OFFICIAL RELEASE 2 - July 17th 1999</source>
        <translation>OFFICIËLE VERSIE 2 - 17 juli 1999</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Installeer het lettertype TAHOMA om Pimbleton te gebruiken</translation>
    </message>
    <message>
        <source>Made by the Pimbleton developers</source>
        <translation>Gemaakt door de ontwikkelaars van Pimbleton</translation>
    </message>
    <message>
        <source>Free software, written in C++ with Qt</source>
        <translation>Vrije software, geschreven in C++ met Qt</translation>
    </message>
    <message>
        <source>Click anywhere to begin</source>
        <translation>Klik ergens om te beginnen</translation>
    </message>
    <message>
        <source>Start Pimbleton</source>
        <translation>Pimbleton starten</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Time Left:</source>
        <translation>Tijd over:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>uur</numerusform>
            <numerusform>uur</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours remaining in the current day.</source>
        <translation>Uren die vandaag nog over zijn.</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Tijd over: %1 uur</numerusform>
            <numerusform>Tijd over: %1 uur</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dagen:</translation>
    </message>
    <message>
        <source>Days passed since you began playing.</source>
        <translation>Dagen sinds je bent begonnen met spelen.</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Dagen: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Geluk:</translation>
    </message>
    <message>
        <source>Level of happiness.</source>
        <translation>Hoe gelukkig Pimble is.</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Geluk: %1%</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Eten:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>portie.</numerusform>
            <numerusform>porties.</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of food you have left.</source>
        <translation>Hoeveel eten je nog hebt.</translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Eten: %1 portie</numerusform>
            <numerusform>Eten: %1 porties</numerusform>
        </translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Baan:</translation>
    </message>
    <message>
        <source>Your current job description.</source>
        <translation>Je huidige baan.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Baan: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Good, Unhappy or other.</source>
        <translation>Goed, Ongelukkig of iets anders.</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>The amount of money you have to spend.</source>
        <translation>Hoeveel geld je te besteden hebt.</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Geld: %1</translation>
    </message>
    <message>
        <source>Bank Account: $</source>
        <translation>Bankrekening:</translation>
    </message>
    <message>
        <source>The amount of money in your Bank Account.</source>
        <translation>Hoeveel geld er op je bankrekening staat.</translation>
    </message>
    <message>
        <source>Bank account: $%1</source>
        <translation>Bankrekening: %1</translation>
    </message>
    <message>
        <source>Loans:</source>
        <translation>Leningen:</translation>
    </message>
    <message>
        <source>Number of Loans. Maximum being 5.</source>
        <translation>Aantal leningen. Hoogstens 5.</translation>
    </message>
    <message>
        <source>Loans: %1</source>
        <translation>Leningen: %1</translation>
    </message>
    <message>
        <source>Amount Owing: $</source>
        <translation>Schuld:</translation>
    </message>
    <message>
        <source>The amount owing to the bank including interest.</source>
        <translation>Wat je de bank schuldig bent, met rente.</translation>
    </message>
    <message>
        <source>Amount owing: $%1</source>
        <translation>Schuld: %1</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Huurschuld:</translation>
    </message>
    <message>
        <source>Amount of interest owing.</source>
        <translation>Hoeveel rente je schuldig bent.</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Huurschuld: %1</translation>
    </message>
    <message>
        <source>Rent per week $</source>
        <translation>Huur per week:</translation>
    </message>
    <message>
        <source>Amount of rent payable each week.</source>
        <translation>Hoeveel huur je elke week betaalt.</translation>
    </message>
    <message>
        <source>Rent per week: $%1</source>
        <translation>Huur per week: %1</translation>
    </message>
    <message>
        <source> Pimble Statistics</source>
        <translation> Statistieken van Pimble</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Complete Pimble Statistics</source>
        <translation>Alle statistieken van Pimble</translation>
    </message>
</context>
<context>
    <name>frmTalk</name>
    <message>
        <source> Pimble Communication</source>
        <translation> Pimble Communicatie</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Communication Centre</source>
        <translation>Welkom bij het communicatiecentrum van Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer</source>
        <translation>De computer van Pimble</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>Tekstballon</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>Other ID:</source>
        <translation>Andere ID:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Ver&amp;breken</translation>
    </message>
    <message>
        <source>Status / Information</source>
        <translation>Status / Informatie</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>NOT CONNECTED</source>
        <translation>NIET VERBONDEN</translation>
    </message>
    <message>
        <source>CONNECTED!</source>
        <translation>VERBONDEN!</translation>
    </message>
    <message>
        <source>Pimble&apos;s ID:</source>
        <translation>ID van Pimble:</translation>
    </message>
    <message>
        <source>Messages Sent:</source>
        <translation>Verzonden:</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Type your message in here</source>
        <translation>Typ hier je bericht</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>You need to enter your name!</source>
        <translation>Je moet je naam invullen!</translation>
    </message>
    <message>
        <source>You need to enter the other person&apos;s ID number!</source>
        <translation>Je moet het ID-nummer van de ander invullen!</translation>
    </message>
    <message>
        <source>You are not connected!</source>
        <translation>Je bent niet verbonden!</translation>
    </message>
    <message>
        <source>Pimble couldn&apos;t send that to the other computer. Check the other ID and the network, then try again.</source>
        <translation>Pimble kon dat niet naar de andere computer sturen. Controleer de andere ID en het netwerk en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Pimble can&apos;t find the computer called &quot;%1&quot;. Check the other ID and try again.</source>
        <translation>Pimble kan de computer ‘%1’ niet vinden. Controleer de andere ID en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer has received an unknown error!</source>
        <translation>De computer van Pimble heeft een onbekende fout gekregen!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>NO CONNECTION</source>
        <translation>GEEN VERBINDING</translation>
    </message>
</context>
<context>
    <name>frmWOW</name>
    <message>
        <source> Congratulations!</source>
        <translation> Gefeliciteerd!</translation>
    </message>
    <message>
        <source>A trophy</source>
        <translation>Een trofee</translation>
    </message>
    <message>
        <source>You have been working at the CIRCUS for a very long time! Please accept an award from us for your service.</source>
        <translation>Je werkt al heel lang bij het CIRCUS! Neem deze prijs van ons aan als dank voor je inzet.</translation>
    </message>
    <message>
        <source>$5000 GIFT!</source>
        <translation>$&#xa0;5000 CADEAU!</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Geld:</translation>
    </message>
</context>
<context>
    <name>frmWeb</name>
    <message>
        <source>The website</source>
        <translation>De website</translation>
    </message>
    <message>
        <source>You can always get updates from our Website, up-to-date information on our products and services, and information on new products. The address is below...</source>
        <translation>Op onze website vind je altijd updates, actuele informatie over onze producten en diensten, en informatie over nieuwe producten. Het adres staat hieronder...</translation>
    </message>
    <message>
        <source>Website address</source>
        <translation>Adres van de website</translation>
    </message>
    <message>
        <source>If that address cannot be reached, the same pages are kept at:
%1</source>
        <translation>Als dat adres niet bereikbaar is, staan dezelfde pagina’s op:
%1</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>1. Get a job: press Map, go to EZI CLEANING SERVICE and click &apos;Interview&apos;. Each click on &apos;Work&apos; earns an hour&apos;s wage.</source>
        <translation>1. Zoek een baan: druk op Kaart, ga naar EZI CLEANING SERVICE en klik op ‘Solliciteren’. Elke klik op ‘Werken’ levert je een uurloon op.</translation>
    </message>
    <message>
        <source>2. Buy groceries at the LOCAL STORE before Pimble gets hungry, then press Eat.</source>
        <translation>2. Doe boodschappen in de LOCAL STORE voordat Pimble honger krijgt en druk dan op Eten.</translation>
    </message>
    <message>
        <source>3. Short of money? The LOCAL BANK lends you $1000.</source>
        <translation>3. Geld tekort? De LOCAL BANK leent je $&#xa0;1000.</translation>
    </message>
    <message>
        <source> Welcome to Pimbleton</source>
        <translation> Welkom in Pimbleton</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Welcome! Pimble starts with no money, and he gets hungry within a few minutes.</source>
        <translation>Welkom! Pimble begint zonder geld en krijgt binnen een paar minuten honger.</translation>
    </message>
    <message>
        <source>&amp;Let&apos;s go!</source>
        <translation>&amp;Aan de slag!</translation>
    </message>
</context>
<context>
    <name>frmWork</name>
    <message>
        <source> Welcome to the Town Centre</source>
        <translation> Welkom in het stadscentrum</translation>
    </message>
    <message>
        <source>Circus face</source>
        <translation>Circusgezicht</translation>
    </message>
    <message>
        <source>Banknote</source>
        <translation>Bankbiljet</translation>
    </message>
    <message>
        <source>Factory building</source>
        <translation>Fabrieksgebouw</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Huis</translation>
    </message>
    <message>
        <source>Red building</source>
        <translation>Rood gebouw</translation>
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
        <translation>THUIS</translation>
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
        <translation>Boodschappentas</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Boom</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>MEER</translation>
    </message>
    <message>
        <source>DISCOUNT ELECTRIC</source>
        <translation>DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Please choose a place to visit.</source>
        <translation>Waar wil je heen?</translation>
    </message>
    <message>
        <source>The lake is not available to the public at the moment.</source>
        <translation>Het meer is op dit moment niet open voor publiek.</translation>
    </message>
    <message>
        <source>&amp;Return..</source>
        <translation>&amp;Terug..</translation>
    </message>
    <message>
        <source>No time left to go for a new job!</source>
        <translation>Geen tijd meer om te solliciteren naar een nieuwe baan!</translation>
    </message>
</context>
<context>
    <name>frmYear</name>
    <message>
        <source> One year milestone...</source>
        <translation> Al een jaar...</translation>
    </message>
    <message>
        <source>A gift</source>
        <translation>Een cadeau</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>Congratulations on your one year milestone! I hope you will continue to make Pimble&apos;s life happy!</source>
        <translation>Gefeliciteerd met je eerste jaar! Ik hoop dat je Pimbles leven gelukkig blijft maken!</translation>
    </message>
    <message>
        <source>Please accept a gift of $5000 from your next door neighbour for being such a good friend!</source>
        <translation>Neem $&#xa0;5000 aan van je buurman als cadeau, omdat je zo’n goede vriend bent!</translation>
    </message>
</context>
</TS>
