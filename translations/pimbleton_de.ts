<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Bank</name>
    <message>
        <source>Please type the amount as a number of dollars, such as %1, using only the digits 0 to 9 and at most one decimal point.</source>
        <translation>Bitte gib den Betrag als Zahl in Dollar ein, zum Beispiel %1, nur mit den Ziffern 0 bis 9 und höchstens einem Dezimalkomma (oder Punkt).</translation>
    </message>
    <message>
        <source>You cannot pay a negative amount. Please type how many dollars you would like to pay.</source>
        <translation>Du kannst keinen negativen Betrag zahlen. Bitte gib ein, wie viele Dollar du zahlen möchtest.</translation>
    </message>
    <message>
        <source>You do not have that much money!</source>
        <translation>So viel Geld hast du nicht!</translation>
    </message>
    <message>
        <source>You only have $%1 in your %2!</source>
        <translation>Du schuldest auf deinem %2 nur %1&#xa0;$!</translation>
    </message>
    <message>
        <source>You do not have $100 to deposit!</source>
        <translation>Du hast keine 100&#xa0;$ zum Einzahlen!</translation>
    </message>
    <message>
        <source>Pimble deposited $100.</source>
        <translation>Pimble hat 100&#xa0;$ eingezahlt.</translation>
    </message>
    <message>
        <source>You do not have $100 in your account sir.</source>
        <translation>Du hast keine 100&#xa0;$ auf deinem Konto.</translation>
    </message>
    <message>
        <source>Pimble withdrew $100.</source>
        <translation>Pimble hat 100&#xa0;$ abgehoben.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of loans, you cannot borrow any more money.</source>
        <translation>Du hast schon die höchste Zahl an Krediten und kannst dir kein Geld mehr leihen.</translation>
    </message>
    <message>
        <source>Your loan has been accepted. Total amount payable $%1</source>
        <translation>Dein Kredit wurde bewilligt. Insgesamt zurückzuzahlen: %1&#xa0;$</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 loans. You owe $%2. Interest is calculated when you sleep.</source>
        <translation>
            <numerusform>Du hast %1 Kredit. Du schuldest %2&#xa0;$. Die Zinsen werden berechnet, wenn du schläfst.</numerusform>
            <numerusform>Du hast %1 Kredite. Du schuldest %2&#xa0;$. Die Zinsen werden berechnet, wenn du schläfst.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have any loans at the moment.</source>
        <translation>Du hast im Moment keine Kredite.</translation>
    </message>
    <message>
        <source>How much would you like to pay off your loan?</source>
        <translation>Wie viel möchtest du von deinem Kredit zurückzahlen?</translation>
    </message>
    <message>
        <source>Pay money off loan...</source>
        <translation>Kredit zurückzahlen...</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Your loan has been finalised...thankyou for using the LOCAL BANK!</source>
        <translation>Dein Kredit ist abbezahlt... danke, dass du die LOCAL BANK nutzt!</translation>
    </message>
    <message>
        <source>You now have $%1 left to pay off</source>
        <translation>Du musst jetzt noch %1&#xa0;$ zurückzahlen</translation>
    </message>
    <message>
        <source>You do not owe any rent at the moment!</source>
        <translation>Du schuldest im Moment keine Miete!</translation>
    </message>
    <message>
        <source>How much would you like to pay off your rent account?</source>
        <translation>Wie viel möchtest du auf dein Mietkonto einzahlen?</translation>
    </message>
    <message>
        <source>Pay money into rent account...</source>
        <translation>Auf das Mietkonto einzahlen...</translation>
    </message>
    <message>
        <source>rent account</source>
        <translation>Mietkonto</translation>
    </message>
    <message>
        <source>Your rent is now paid in full. Thankyou!</source>
        <translation>Deine Miete ist jetzt ganz bezahlt. Danke!</translation>
    </message>
    <message>
        <source>You now have $%1 owing in your rent account.</source>
        <translation>Du schuldest jetzt noch %1&#xa0;$ auf deinem Mietkonto.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>&amp;Return...</source>
        <translation>Zu&amp;rück...</translation>
    </message>
</context>
<context>
    <name>DesktopNotices</name>
    <message>
        <source>Give him a meal, or the game ends.</source>
        <translation>Gib ihm etwas zu essen, sonst endet das Spiel.</translation>
    </message>
    <message>
        <source>Cheer him up, or the game ends.</source>
        <translation>Muntere ihn auf, sonst endet das Spiel.</translation>
    </message>
    <message>
        <source>Clean his home, or the game ends.</source>
        <translation>Putz sein Zuhause, sonst endet das Spiel.</translation>
    </message>
    <message>
        <source>Show Pimble</source>
        <translation>Pimble zeigen</translation>
    </message>
    <message>
        <source>Pay it at the LOCAL BANK before the next rent falls due.</source>
        <translation>Bezahl sie in der LOCAL BANK, bevor die nächste Miete fällig wird.</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Still playing</source>
        <translation>Läuft noch</translation>
    </message>
    <message>
        <source>Went hungry</source>
        <translation>Verhungert</translation>
    </message>
    <message>
        <source>Too unhappy</source>
        <translation>Zu traurig</translation>
    </message>
    <message>
        <source>Home too dirty</source>
        <translation>Zuhause zu schmutzig</translation>
    </message>
    <message>
        <source>Evicted for rent</source>
        <translation>Wegen Mietschulden rausgeworfen</translation>
    </message>
    <message>
        <source>Seized by the bank</source>
        <translation>Von der Bank gepfändet</translation>
    </message>
    <message>
        <source>Ran out of cash</source>
        <translation>Kein Bargeld mehr</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Geschafft</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>Sein Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary was damaged. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Pimbles Tagebuch war beschädigt. Es wurde als %1 beiseitegelegt, und heute beginnt ein neues Tagebuch.</translation>
    </message>
    <message>
        <source>the file %1 was written by a newer Pimbleton</source>
        <translation>Die Datei %1 stammt von einem neueren Pimbleton</translation>
    </message>
    <message>
        <source>the file %1 is read-only and of an older kind</source>
        <translation>Die Datei %1 ist schreibgeschützt und von einer älteren Art</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary cannot keep the story of this game: %1. You can go on playing; the diary misses what happens until it can be written again.</source>
        <translation>Pimbles Tagebuch kann die Geschichte dieses Spiels nicht festhalten: %1. Du kannst weiterspielen; das Tagebuch verpasst, was passiert, bis es wieder geschrieben werden kann.</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>Die Datei %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file %1 cannot be used and cannot be put aside</source>
        <translation>Die Datei %1 lässt sich weder verwenden noch beiseitelegen</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary could not be written the way Pimbleton keeps it. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Pimbles Tagebuch ließ sich nicht so schreiben, wie Pimbleton es führt. Es wurde als %1 beiseitegelegt, und heute beginnt ein neues Tagebuch.</translation>
    </message>
    <message>
        <source>another program is using the file %1</source>
        <translation>Ein anderes Programm benutzt die Datei %1</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <translation>Die Festplatte mit %1 ist voll</translation>
    </message>
    <message>
        <source>the file %1 may not be written</source>
        <translation>Die Datei %1 darf nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file %1 is damaged</source>
        <translation>Die Datei %1 ist beschädigt</translation>
    </message>
    <message>
        <source>the file %1 is not laid out as Pimbleton keeps it</source>
        <translation>Die Datei %1 ist nicht so aufgebaut, wie Pimbleton sie führt</translation>
    </message>
    <message>
        <source>the file %1 cannot be read or written</source>
        <translation>Die Datei %1 lässt sich weder lesen noch schreiben</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Nicht lesbar</translation>
    </message>
</context>
<context>
    <name>DiaryGamesModel</name>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Best job</source>
        <translation>Bester Job</translation>
    </message>
    <message>
        <source>Done %</source>
        <translation>Fortschritt %</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Wie es endete</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
</context>
<context>
    <name>Employment</name>
    <message>
        <source>There is no time left to for an interview!</source>
        <translation>Für ein Vorstellungsgespräch ist keine Zeit mehr!</translation>
    </message>
    <message>
        <source>I&apos;m sorry but your not suitable for this position!</source>
        <translation>Tut mir leid, aber du bist für diesen Job nicht geeignet!</translation>
    </message>
    <message>
        <source>There is no time left to work!</source>
        <translation>Zum Arbeiten ist keine Zeit mehr!</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Pimbleton cannot save your game: the file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Check that the file and its folder may be written to.</source>
        <translation>Pimbleton kann dein Spiel nicht speichern: Die Datei %1 lässt sich nicht schreiben. Du kannst weiterspielen, aber was ab jetzt passiert, geht vielleicht verloren, wenn Pimbleton endet. Prüf, ob die Datei und ihr Ordner beschreibbar sind.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Danke, dass du Pimbleton benutzt hast!</translation>
    </message>
    <message>
        <source>Pimbleton cannot save your game: the disk is full. The file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Make room on the disk: Pimbleton keeps trying to save.</source>
        <translation>Pimbleton kann dein Spiel nicht speichern: Die Festplatte ist voll. Die Datei %1 lässt sich nicht schreiben. Du kannst weiterspielen, aber was ab jetzt passiert, geht vielleicht verloren, wenn Pimbleton endet. Schaff Platz auf der Festplatte: Pimbleton versucht weiter zu speichern.</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>Pimble is hungry!</source>
        <translation>Pimble hat Hunger!</translation>
    </message>
    <message>
        <source>Pimble is unhappy!</source>
        <translation>Pimble ist traurig!</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty!</source>
        <translation>Pimbles Zuhause ist schmutzig!</translation>
    </message>
    <message>
        <source>Hard mode selected.</source>
        <translation>Schwerer Modus gewählt.</translation>
    </message>
    <message>
        <source>Easy mode selected.</source>
        <translation>Leichter Modus gewählt.</translation>
    </message>
    <message>
        <source>The rent is due.</source>
        <translation>Die Miete ist fällig.</translation>
    </message>
    <message>
        <source>Your rent is now due...please visit the bank and pay.</source>
        <translation>Deine Miete ist jetzt fällig... geh bitte zur Bank und bezahl sie.</translation>
    </message>
    <message>
        <source>Im not hungry at the moment.</source>
        <translation>Ich habe gerade keinen Hunger.</translation>
    </message>
    <message>
        <source>You do not have any food! Please visit the LOCAL STORE and buy some.</source>
        <translation>Du hast kein Essen! Geh in den LOCAL STORE und kauf etwas.</translation>
    </message>
    <message>
        <source>MMM Yum! Thankyou!</source>
        <translation>MMM, lecker! Danke!</translation>
    </message>
    <message>
        <source>It&apos;s not time for me to sleep yet!</source>
        <translation>Es ist noch nicht Zeit zum Schlafen!</translation>
    </message>
    <message>
        <source>Pimble doesn&apos;t have a computer, so he can&apos;t talk.</source>
        <translation>Pimble hat keinen Computer, darum kann er nicht reden.</translation>
    </message>
    <message>
        <source>You have not paid your rent so you have been kicked out of your home.</source>
        <translation>Du hast deine Miete nicht bezahlt, darum wurdest du aus deinem Zuhause rausgeworfen.</translation>
    </message>
    <message>
        <source>You have not finalised your loan so the bank has taken everything you own.</source>
        <translation>Du hast deinen Kredit nicht abbezahlt, darum hat die Bank dir alles weggenommen.</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>An ihrer Stelle liegt etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>Pimbleton is not allowed to read it</source>
        <translation>Pimbleton darf sie nicht lesen</translation>
    </message>
    <message>
        <source>the disk could not read it</source>
        <translation>Die Festplatte konnte sie nicht lesen</translation>
    </message>
    <message>
        <source>Pimbleton cannot read your saved game in the file %1: %2.

Nothing has been changed: Pimbleton leaves the file as it is and will now close. Once the file can be read again, Pimble carries on where he was. To begin a new game instead, move the file away.</source>
        <translation>Pimbleton kann dein gespeichertes Spiel in der Datei %1 nicht lesen: %2.

Es wurde nichts verändert: Pimbleton lässt die Datei, wie sie ist, und schließt sich jetzt. Sobald die Datei wieder lesbar ist, macht Pimble dort weiter, wo er war. Um stattdessen ein neues Spiel zu beginnen, verschiebe die Datei.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>You don&apos;t have time left to clean!</source>
        <translation>Zum Putzen ist keine Zeit mehr!</translation>
    </message>
    <message>
        <source>You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.</source>
        <translation>Du hast kein Putzmittel. Geh zu EZI CLEANING SERVICE und kauf welches.</translation>
    </message>
    <message>
        <source>Wow! What a difference a little cleaning solution does!</source>
        <translation>Wow! Was ein bisschen Putzmittel alles ausmacht!</translation>
    </message>
    <message>
        <source>You haven&apos;t ordered the cleaning service, please visit EZI CLEANING SERVICE.</source>
        <translation>Du hast den Putzdienst nicht bestellt. Geh zu EZI CLEANING SERVICE.</translation>
    </message>
    <message>
        <source>Wow! They did a fantastic job!</source>
        <translation>Wow! Die haben super geputzt!</translation>
    </message>
    <message>
        <source>You don&apos;t have time to relax!</source>
        <translation>Du hast keine Zeit zum Entspannen!</translation>
    </message>
    <message>
        <source>Ahhhh....that&apos;s much better</source>
        <translation>Ahhhh.... so ist es viel besser</translation>
    </message>
</context>
<context>
    <name>JobLadder</name>
    <message>
        <source>Cleaner</source>
        <translation>Putzkraft</translation>
    </message>
    <message>
        <source>Register Operator</source>
        <translation>Kassierer</translation>
    </message>
    <message>
        <source>Line Supervisor</source>
        <translation>Schichtleiter</translation>
    </message>
    <message>
        <source>Assistant Manager</source>
        <translation>Stellv. Filialleiter</translation>
    </message>
    <message>
        <source>Bank Manager</source>
        <translation>Bankdirektor</translation>
    </message>
    <message>
        <source>Professional Performer</source>
        <translation>Zirkusartist</translation>
    </message>
    <message>
        <source>Congratulations! You got the Job! We pay $%1 per hour.</source>
        <translation>Glückwunsch! Du hast den Job! Wir zahlen %1&#xa0;$ pro Stunde.</translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation>ARBEITSLOS</translation>
    </message>
</context>
<context>
    <name>Mood</name>
    <message>
        <source>Pimble is very hungry</source>
        <translation>Pimble hat großen Hunger</translation>
    </message>
    <message>
        <source>Pimble is hungry</source>
        <translation>Pimble hat Hunger</translation>
    </message>
    <message>
        <source>Pimble is very unhappy</source>
        <translation>Pimble ist sehr traurig</translation>
    </message>
    <message>
        <source>Pimble is unhappy</source>
        <translation>Pimble ist traurig</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is very dirty</source>
        <translation>Pimbles Zuhause ist sehr schmutzig</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty</source>
        <translation>Pimbles Zuhause ist schmutzig</translation>
    </message>
    <message>
        <source>Pimble is tired</source>
        <translation>Pimble ist müde</translation>
    </message>
    <message>
        <source>Pimble is delighted</source>
        <translation>Pimble ist überglücklich</translation>
    </message>
    <message>
        <source>Pimble is content</source>
        <translation>Pimble ist zufrieden</translation>
    </message>
    <message>
        <source>%1 - 1 second left</source>
        <translation>%1 - noch 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %2 seconds left</source>
        <translation>
            <numerusform>%1 - noch %2 Sekunde</numerusform>
            <numerusform>%1 - noch %2 Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PauseWindow</name>
    <message>
        <source> Paused</source>
        <translation> Pause</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Pimble is waiting for you</source>
        <translation>Pimble wartet auf dich</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Weiterspielen</translation>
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
        <translation>Pimble hat jetzt einen Computer! Du kannst mit deinen Freunden reden!</translation>
    </message>
    <message>
        <source>You already have a computer Pimble!</source>
        <translation>Du hast schon einen Computer, Pimble!</translation>
    </message>
    <message>
        <source>Fridge</source>
        <translation>Kühlschrank</translation>
    </message>
    <message>
        <source>Pimble now has a fridge! You can store food safely in there.</source>
        <translation>Pimble hat jetzt einen Kühlschrank! Darin bleibt das Essen frisch.</translation>
    </message>
    <message>
        <source>You already have a fridge Pimble!</source>
        <translation>Du hast schon einen Kühlschrank, Pimble!</translation>
    </message>
    <message>
        <source>Washing Machine</source>
        <translation>Waschmaschine</translation>
    </message>
    <message>
        <source>Pimble now has a Washing Machine! Clean clothes make you happy and healthy.</source>
        <translation>Pimble hat jetzt eine Waschmaschine! Saubere Kleider machen glücklich und gesund.</translation>
    </message>
    <message>
        <source>You already have a Washing Machine Pimble!</source>
        <translation>Du hast schon eine Waschmaschine, Pimble!</translation>
    </message>
    <message>
        <source>Purchase Solution @</source>
        <translation>Putzmittel kaufen @</translation>
    </message>
    <message>
        <source>Pimble purchased Cleaning Solution.</source>
        <translation>Pimble hat Putzmittel gekauft.</translation>
    </message>
    <message>
        <source>Home Service @</source>
        <translation>Putzdienst bestellen @</translation>
    </message>
    <message>
        <source>Pimble purchased Home Service.</source>
        <translation>Pimble hat den Putzdienst bestellt.</translation>
    </message>
    <message>
        <source>Purchase Groceries @</source>
        <translation>Lebensmittel kaufen @</translation>
    </message>
    <message>
        <source>Pimble purchased groceries.</source>
        <translation>Pimble hat Lebensmittel gekauft.</translation>
    </message>
    <message>
        <source>Because you don&apos;t have a fridge, most of your food has perished.</source>
        <translation>Weil du keinen Kühlschrank hast, ist das meiste Essen verdorben.</translation>
    </message>
    <message>
        <source>Purchase Magazine @</source>
        <translation>Zeitschrift kaufen @</translation>
    </message>
    <message>
        <source>Pimble purchased a magazine.</source>
        <translation>Pimble hat eine Zeitschrift gekauft.</translation>
    </message>
    <message>
        <source>Purchase Lollies @</source>
        <translation>Bonbons kaufen @</translation>
    </message>
    <message>
        <source>MMM Yum!</source>
        <translation>MMM, lecker!</translation>
    </message>
    <message>
        <source>Watch the Circus</source>
        <translation>Zirkus ansehen</translation>
    </message>
    <message>
        <source>That was fantastic!</source>
        <translation>Das war fantastisch!</translation>
    </message>
    <message>
        <source>You do not have enough money to watch the circus.</source>
        <translation>Du hast nicht genug Geld für den Zirkus.</translation>
    </message>
    <message>
        <source>Buy Fairy Floss</source>
        <translation>Zuckerwatte kaufen</translation>
    </message>
    <message>
        <source>You do not have enough money to purchase that.</source>
        <translation>Dafür hast du nicht genug Geld.</translation>
    </message>
</context>
<context>
    <name>StatusField</name>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Hungry!</source>
        <translation>Hungrig!</translation>
    </message>
    <message>
        <source>Unhappy</source>
        <translation>Traurig</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>1 hour left</source>
        <translation>noch 1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours left</source>
        <translation>
            <numerusform>noch %1 Stunde</numerusform>
            <numerusform>noch %1 Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - %2 - $%3 funds</source>
        <translation>%1 - %2 - %3&#xa0;$ Geld</translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>An egg</source>
        <translation>Ein Ei</translation>
    </message>
    <message>
        <source>The virtual pet who lives on your desktop</source>
        <translation>Das virtuelle Haustier, das auf deinem Desktop wohnt</translation>
    </message>
</context>
<context>
    <name>Workplace</name>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Bewerben...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Arbeiten</translation>
    </message>
    <message>
        <source> Welcome to LILYPILY CIRCUS</source>
        <translation> Willkommen im LILYPILY CIRCUS</translation>
    </message>
    <message>
        <source>Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a ticket?</source>
        <translation>Willkommen im LILYPILY CIRCUS! Bei uns gibt es jeden Tag den ganzen Tag Vorstellungen! Kauf dir doch eine Karte!</translation>
    </message>
    <message>
        <source>Circus tent</source>
        <translation>Zirkuszelt</translation>
    </message>
    <message>
        <source> Welcome to EZI CLEANING SERVICE</source>
        <translation> Willkommen bei EZI CLEANING SERVICE</translation>
    </message>
    <message>
        <source>Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution for only $17.95!</source>
        <translation>Hallo! Willkommen bei EZI CLEANING SERVICE. Bei uns gibt es Putzmittel für nur 17,95&#xa0;$!</translation>
    </message>
    <message>
        <source>Cleaning sponge</source>
        <translation>Putzschwamm</translation>
    </message>
    <message>
        <source> Welcome to DISCOUNT ELECTRIC</source>
        <translation> Willkommen bei DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Good Day Sir, We have extremely cheap appliances for your home! Borrow money if you can because these prices can&apos;t last!</source>
        <translation>Guten Tag! Wir haben super günstige Geräte für dein Zuhause! Leih dir Geld, wenn du kannst, denn diese Preise halten nicht lange!</translation>
    </message>
    <message>
        <source>Electric plug</source>
        <translation>Stecker</translation>
    </message>
    <message>
        <source> Welcome to THE FACTORY</source>
        <translation> Willkommen in THE FACTORY</translation>
    </message>
    <message>
        <source>Hello Sir, how can we help you today? If you have any questions don&apos;t hesitate to ask me.</source>
        <translation>Hallo! Wie können wir dir heute helfen? Wenn du Fragen hast, frag mich einfach.</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>Die Fabrik</translation>
    </message>
    <message>
        <source> Welcome to the LOCAL STORE</source>
        <translation> Willkommen im LOCAL STORE</translation>
    </message>
    <message>
        <source>Hello! Welcome to the LOCAL STORE. We have banana&apos;s on sale this week for 99c per kilo!</source>
        <translation>Hallo! Willkommen im LOCAL STORE. Diese Woche gibt es Bananen im Angebot für 99&#xa0;Cent das Kilo!</translation>
    </message>
    <message>
        <source>Shopping cart</source>
        <translation>Einkaufswagen</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About Pimbleton</source>
        <translation> Über Pimbleton</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Bitte installiere die Schrift TAHOMA, wenn du Pimbleton spielst</translation>
    </message>
    <message>
        <source>Made with care by the Pimbleton developers</source>
        <translation>Mit Liebe gemacht von den Pimbleton-Entwicklern</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>The Pimbleton developers</source>
        <translation>Die Pimbleton-Entwickler</translation>
    </message>
    <message>
        <source>Graphics / Design</source>
        <translation>Grafik / Design</translation>
    </message>
    <message>
        <source>The Pimbleton developers
Pictures: Twemoji, CC-BY 4.0</source>
        <translation>Die Pimbleton-Entwickler
Bilder: Twemoji, CC-BY 4.0</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Special Thanks</source>
        <translation>Besonderer Dank</translation>
    </message>
    <message>
        <source>Everyone who plays Pimbleton</source>
        <translation>Alle, die Pimbleton spielen</translation>
    </message>
</context>
<context>
    <name>frmBank</name>
    <message>
        <source> Welcome to the LOCAL BANK</source>
        <translation> Willkommen in der LOCAL BANK</translation>
    </message>
    <message>
        <source>The LOCAL BANK</source>
        <translation>Die LOCAL BANK</translation>
    </message>
    <message>
        <source>Hello and welcome to the LOCAL BANK. Your first loan is Interest Free for the first day! Interest is calculated daily afterwards.</source>
        <translation>Hallo und willkommen in der LOCAL BANK. Dein erster Kredit ist am ersten Tag zinsfrei! Danach werden die Zinsen täglich berechnet.</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Einzahlen</translation>
    </message>
    <message>
        <source>Put $100 of Pimble&apos;s funds into his account</source>
        <translation>100&#xa0;$ von Pimbles Geld auf sein Konto einzahlen</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Abheben</translation>
    </message>
    <message>
        <source>Take $100 out of Pimble&apos;s account</source>
        <translation>100&#xa0;$ von Pimbles Konto abheben</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Leihen</translation>
    </message>
    <message>
        <source>Borrow $1000 from the bank (at most five loans)</source>
        <translation>1000&#xa0;$ von der Bank leihen (höchstens fünf Kredite)</translation>
    </message>
    <message>
        <source>Current Rate</source>
        <translation>Aktueller Zinssatz</translation>
    </message>
    <message>
        <source>Loan Information</source>
        <translation>Kreditinfo</translation>
    </message>
    <message>
        <source>How many loans Pimble has and how much he owes</source>
        <translation>Wie viele Kredite Pimble hat und wie viel er schuldet</translation>
    </message>
    <message>
        <source>Pay money into Loan</source>
        <translation>Kredit zurückzahlen</translation>
    </message>
    <message>
        <source>Pay money off Pimble&apos;s loans</source>
        <translation>Etwas von Pimbles Krediten zurückzahlen</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Offene Miete:</translation>
    </message>
    <message>
        <source>Pay money in Rent Account</source>
        <translation>Auf das Mietkonto einzahlen</translation>
    </message>
    <message>
        <source>Pay the rent Pimble owes</source>
        <translation>Die Miete zahlen, die Pimble schuldet</translation>
    </message>
    <message>
        <source>Account: $</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Bewerben...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Arbeiten</translation>
    </message>
    <message>
        <source>Current rate: %1%</source>
        <translation>Aktueller Zinssatz: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Offene Miete: %1</translation>
    </message>
    <message>
        <source>Account: $%1</source>
        <translation>Konto: %1</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Geld: %1</translation>
    </message>
</context>
<context>
    <name>frmCircus</name>
    <message>
        <source>Circus light</source>
        <translation>Zirkuslicht</translation>
    </message>
</context>
<context>
    <name>frmCleaner</name>
    <message>
        <source>Home Service cleans your home without fuss!</source>
        <translation>Der Putzdienst putzt dein Zuhause ganz ohne Aufwand!</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source> Pimble&apos;s Diary</source>
        <translation> Pimbles Tagebuch</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Pimble&apos;s Diary</source>
        <translation>Pimbles Tagebuch</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Each night Pimble sleeps, a page of this game is written here.</source>
        <translation>Jede Nacht, in der Pimble schläft, kommt hier eine Seite dieses Spiels dazu.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Funds $</source>
        <translation>Geld ($)</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Laune</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Cleanliness</source>
        <translation>Sauberkeit</translation>
    </message>
</context>
<context>
    <name>frmEnd</name>
    <message>
        <source> Game Over</source>
        <translation> Spiel vorbei</translation>
    </message>
    <message>
        <source>Pimble is sad</source>
        <translation>Pimble ist traurig</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>You have neglected Pimble and because of this he has gone to find a new owner. If you really want him to come back to you, click &apos;RESTART&apos; and he will give you another chance. If you wish to return to Windows, click &apos;EXIT&apos;</source>
        <translation>Du hast dich nicht gut um Pimble gekümmert, darum sucht er sich jetzt jemand Neues. Wenn er wirklich zu dir zurückkommen soll, klick auf „Neu beginnen“, dann gibt er dir noch eine Chance. Wenn du zurück zum Desktop willst, klick auf „Beenden“</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton!</source>
        <translation>Danke, dass du Pimbleton gespielt hast!</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary</source>
        <translation>Pimbles &amp;Tagebuch</translation>
    </message>
    <message>
        <source>Pimble went hungry for too long: he had nothing to eat.</source>
        <translation>Pimble hatte zu lange Hunger: Er bekam nichts zu essen.</translation>
    </message>
    <message>
        <source>Pimble was unhappy for too long: nothing cheered him up.</source>
        <translation>Pimble war zu lange unglücklich: Nichts hat ihn aufgeheitert.</translation>
    </message>
    <message>
        <source>Pimble&apos;s home stayed dirty for too long: nobody cleaned it.</source>
        <translation>Pimbles Zuhause blieb zu lange schmutzig: Niemand hat es geputzt.</translation>
    </message>
    <message>
        <source>Pimble was evicted: the rent was not paid in time.</source>
        <translation>Pimbles Wohnung wurde zwangsgeräumt: Die Miete wurde nicht rechtzeitig bezahlt.</translation>
    </message>
    <message>
        <source>The LOCAL BANK seized everything: Pimble owed it more than $10000.</source>
        <translation>Die LOCAL BANK hat alles gepfändet: Pimble schuldete ihr mehr als 10000&#xa0;$.</translation>
    </message>
    <message>
        <source>Pimble ran out of cash: his funds fell below $0.</source>
        <translation>Pimble ist das Geld ausgegangen: Sein Geld fiel unter 0&#xa0;$.</translation>
    </message>
</context>
<context>
    <name>frmFactory</name>
    <message>
        <source>THE FACTORY does not offer any services it just manufactures confectionary. If you would like to apply for a job...you need to have an interview with the Manager.</source>
        <translation>THE FACTORY bietet keine Dienste an, hier werden nur Süßigkeiten hergestellt. Wenn du dich um einen Job bewerben möchtest... brauchst du ein Vorstellungsgespräch beim Chef.</translation>
    </message>
</context>
<context>
    <name>frmFinish</name>
    <message>
        <source> Congratulations...</source>
        <translation> Herzlichen Glückwunsch...</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantastisch!</translation>
    </message>
    <message>
        <source>You have succeeded! Pimble has made it to the top! Not only does he have a great job, but also a great master, thankyou for looking after Pimble.</source>
        <translation>Du hast es geschafft! Pimble ist ganz oben angekommen! Er hat nicht nur einen tollen Job, sondern auch ein tolles Herrchen. Danke, dass du dich um Pimble kümmerst.</translation>
    </message>
    <message>
        <source>You can keep playing Pimble, because your score can always be improved. Send the score below to the Pimbleton developers by e-mail and we will send you our hints and tips.</source>
        <translation>Du kannst weiterspielen, denn deine Punktzahl lässt sich immer verbessern. Schick die Punktzahl unten per E-Mail an die Pimbleton-Entwickler, dann schicken wir dir unsere Tipps und Tricks.</translation>
    </message>
    <message>
        <source>THANKYOU FOR PLAYING!</source>
        <translation>DANKE FÜRS SPIELEN!</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>PUNKTE:</translation>
    </message>
    <message>
        <source>Balloons</source>
        <translation>Luftballons</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Aim of the Game
The aim of the game is to get a job, earn money and be happy and content.</source>
        <translation>Ziel des Spiels
Das Ziel des Spiels ist es, einen Job zu finden, Geld zu verdienen und glücklich und zufrieden zu sein.</translation>
    </message>
    <message>
        <source>What do I do?
In order to succeed you to to first get a job. To get a job you must have an interview. You can get a job at any of the buildings in town, just click on a store/service and then &apos;Interview&apos;. If you are accepted you will then be able to work. Each time you click the &apos;Work&apos; button an hour of time will be used and the wage will be directly paid to you in cash. However the more you work, the more unhappy you become.</source>
        <translation>Was muss ich tun?
Zuerst brauchst du einen Job. Dafür musst du ein Vorstellungsgespräch führen. Du kannst in jedem Gebäude der Stadt arbeiten: Klick einfach auf ein Geschäft und dann auf „Bewerben“. Wenn du genommen wirst, kannst du arbeiten. Jedes Mal, wenn du auf „Arbeiten“ klickst, vergeht eine Stunde und du bekommst deinen Lohn gleich bar ausgezahlt. Aber je mehr du arbeitest, desto schlechter wird deine Laune.</translation>
    </message>
    <message>
        <source>Cleaning Solution? Where do I get that!
Cleaning Solution is required to clean your home. Each bottle of Cleaning Solution will clean 25% of the house and require an hour of time. If you choose home cleaning, the entire home is cleaned and no time is used. Cleaning Solution and Home Cleaning are available from EZI CLEANING SERVICE in town.</source>
        <translation>Putzmittel? Wo bekomme ich das?
Du brauchst Putzmittel, um dein Zuhause zu putzen. Jede Flasche Putzmittel putzt 25&#xa0;% des Hauses und dauert eine Stunde. Mit dem Putzdienst wird das ganze Haus geputzt, und es vergeht keine Zeit. Putzmittel und Putzdienst gibt es bei EZI CLEANING SERVICE in der Stadt.</translation>
    </message>
    <message>
        <source>How come my food only lasts for one serving?
Food perishes quickly without a refridgerator, so save your money and purchase one as soon as possible to avoid big grocery bills.</source>
        <translation>Warum reicht mein Essen nur für eine Portion?
Ohne Kühlschrank verdirbt das Essen schnell. Spar also dein Geld und kauf so bald wie möglich einen, damit die Einkäufe nicht so teuer werden.</translation>
    </message>
    <message>
        <source>I&apos;ve been working for a long time, how come I still can&apos;t get a new job?
Everytime you get a new job, you need to have so many more hours experience to progress to the next...just be patient and keep working.</source>
        <translation>Ich arbeite schon lange, warum bekomme ich keinen neuen Job?
Mit jedem neuen Job brauchst du noch mehr Stunden Erfahrung für den nächsten... sei einfach geduldig und arbeite weiter.</translation>
    </message>
    <message>
        <source>The diffuculty levels don&apos;t really seem to do anything!
Easy mode is the default play mode. If you are finding Pimbleton quite easy to play, try the Hard mode. Hard mode speeds up the time of everything so days are shorter and time passes quicker.</source>
        <translation>Die Schwierigkeitsstufen scheinen nichts zu ändern!
Der leichte Modus ist voreingestellt. Wenn dir Pimbleton zu leicht ist, probier den schweren Modus. Im schweren Modus läuft alles schneller, die Tage sind kürzer und die Zeit vergeht schneller.</translation>
    </message>
    <message>
        <source>I seem to be doing something wrong! The game always ends suddenly!
You must check to see that Pimble&apos;s house is always clean and tidy, he is fed well and that you have all your bills paid on time.</source>
        <translation>Ich mache wohl etwas falsch! Das Spiel endet immer plötzlich!
Achte darauf, dass Pimbles Haus immer sauber und ordentlich ist, dass er gut zu essen hat und dass du alle Rechnungen pünktlich bezahlst.</translation>
    </message>
    <message>
        <source>What do the games do for Pimble?
The games give your points a boost. To play the Magic 8 Ball game just type in a question and press enter. The answer to your question will be displayed. To play the Egg game click and hold down each button to change the speed and angle. The aim is to get the egg on the line.</source>
        <translation>Was bringen die Spiele für Pimble?
Die Spiele geben dir Extrapunkte. Bei der Magischen 8-Kugel tippst du einfach eine Frage ein und drückst Enter. Dann erscheint die Antwort auf deine Frage. Beim Eierball hältst du die Knöpfe gedrückt, um Tempo und Winkel zu ändern. Ziel ist es, das Ei auf die Linie zu bringen.</translation>
    </message>
    <message>
        <source>How can I reach the makers of Pimbleton?
Write to the Pimbleton developers at %1, or visit %2 for news and updates.</source>
        <translation>Wie erreiche ich die Macher von Pimbleton?
Schreib den Pimbleton-Entwicklern an %1 oder besuch %2 für Neuigkeiten und Updates.</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton for Windows 95/98/NT</source>
        <translation>Danke, dass du Pimbleton für Windows 95/98/NT spielst</translation>
    </message>
    <message>
        <source> Pimble Help...</source>
        <translation> Pimble-Hilfe...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton</source>
        <translation>Danke, dass du Pimbleton spielst</translation>
    </message>
    <message>
        <source>For further help, write to the Pimbleton developers at %1</source>
        <translation>Wenn du mehr Hilfe brauchst, schreib den Pimbleton-Entwicklern an %1</translation>
    </message>
    <message>
        <source>How does Pimble get through his first hours?</source>
        <translation>Wie kommt Pimble durch seine ersten Stunden?</translation>
    </message>
</context>
<context>
    <name>frmHome</name>
    <message>
        <source> Welcome HOME Pimble</source>
        <translation> Willkommen ZUHAUSE, Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s home</source>
        <translation>Pimbles Zuhause</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Home. Please keep it clean and tidy...and pay the rent each week!</source>
        <translation>Willkommen in Pimbles Zuhause. Bitte halte es sauber und ordentlich... und zahl jede Woche die Miete!</translation>
    </message>
    <message>
        <source>Weekly Rent: $</source>
        <translation>Wochenmiete:</translation>
    </message>
    <message>
        <source>Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, interest will accumulate and we will be forced to take your belongings.</source>
        <translation>Die Miete ist jede Woche fällig. Du kannst sie bar in der LOCAL BANK zahlen. Wenn du nicht zahlst, kommen Zinsen dazu, und wir müssen deine Sachen mitnehmen.</translation>
    </message>
    <message>
        <source>Cleaning Solution</source>
        <translation>Putzmittel</translation>
    </message>
    <message numerus="yes">
        <source>bottles.</source>
        <translation>
            <numerusform>Flasche.</numerusform>
            <numerusform>Flaschen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanliness:</source>
        <translation>Sauberkeit:</translation>
    </message>
    <message>
        <source>Cleaning solution</source>
        <translation>Putzmittel</translation>
    </message>
    <message>
        <source>CLEAN</source>
        <translation>PUTZEN</translation>
    </message>
    <message>
        <source>Clean the home with a bottle of solution (2 hours)</source>
        <translation>Das Zuhause mit einer Flasche Putzmittel putzen (2 Stunden)</translation>
    </message>
    <message>
        <source>Cleaning service</source>
        <translation>Putzdienst</translation>
    </message>
    <message>
        <source>USE CLEANING SERVICE</source>
        <translation>PUTZDIENST RUFEN</translation>
    </message>
    <message>
        <source>Have the cleaning service you ordered clean the home</source>
        <translation>Den bestellten Putzdienst das Zuhause putzen lassen</translation>
    </message>
    <message>
        <source>R&amp;elax</source>
        <translation>&amp;Entspannen</translation>
    </message>
    <message>
        <source>Put the feet up for 2 hours</source>
        <translation>2 Stunden die Füße hochlegen</translation>
    </message>
    <message>
        <source>Weekly rent: $%1</source>
        <translation>Wochenmiete: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleaning solution: %1 bottles</source>
        <translation>
            <numerusform>Putzmittel: %1 Flasche</numerusform>
            <numerusform>Putzmittel: %1 Flaschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanliness: %1%</source>
        <translation>Sauberkeit: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source> Information...</source>
        <translation> Informationen...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This information does not affect the game in any way and is provided purely as a guide to your success.</source>
        <translation>Diese Informationen ändern nichts am Spiel, sie zeigen dir nur, wie gut du bist.</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Points are determined by time, happiness etc.</source>
        <translation>Punkte gibt es für Zeit, Laune usw.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>Time the current game has been open (seconds).</source>
        <translation>Wie lange das Spiel schon offen ist (Sekunden).</translation>
    </message>
    <message numerus="yes">
        <source>Playing time: %1 seconds</source>
        <translation>
            <numerusform>Spielzeit: %1 Sekunde</numerusform>
            <numerusform>Spielzeit: %1 Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <source>The rating Pimble has given you (1-10).</source>
        <translation>Wie Pimble dich bewertet (1-10).</translation>
    </message>
    <message>
        <source>Rating: %1</source>
        <translation>Bewertung: %1</translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>You need 100% to finish the game.</source>
        <translation>Für das Ende des Spiels brauchst du 100&#xa0;%.</translation>
    </message>
    <message>
        <source>Percent complete: %1%</source>
        <translation>Fortschritt: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Open Times:</source>
        <translation>Geöffnet:</translation>
    </message>
    <message>
        <source>How many times you have run Pimbleton</source>
        <translation>Wie oft du Pimbleton gestartet hast</translation>
    </message>
    <message>
        <source>Open times: %1</source>
        <translation>Geöffnet: %1 Mal</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pimbleton - made with care by the Pimbleton developers</source>
        <translation>Pimbleton - mit Liebe gemacht von den Pimbleton-Entwicklern</translation>
    </message>
    <message>
        <source>Double-click to meet the makers</source>
        <translation>Doppelklick, um die Macher kennenzulernen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New/Reset Game</source>
        <translation>&amp;Neues Spiel/Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Game Information</source>
        <translation>&amp;Spielinfo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Options / Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit Pimbleton</source>
        <translation>Pimbleton &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>&amp;Talk to other Pimble</source>
        <translation>Mit einem anderen Pimble &amp;reden</translation>
    </message>
    <message>
        <source>T&amp;own Map</source>
        <translation>Stadt&amp;karte</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>Nach &amp;Hause</translation>
    </message>
    <message>
        <source>&amp;Play with Pimble</source>
        <translation>Mit Pimble s&amp;pielen</translation>
    </message>
    <message>
        <source>Pimble &amp;Statistics</source>
        <translation>Pimbles S&amp;tatistik</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary...</source>
        <translation>Pimbles Tage&amp;buch...</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Schwierigkeit</translation>
    </message>
    <message>
        <source>&amp;Easy (Normal Mode)</source>
        <translation>&amp;Leicht (normaler Modus)</translation>
    </message>
    <message>
        <source>&amp;Hard (Advanced Mode)</source>
        <translation>&amp;Schwer (Profimodus)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help with Pimble</source>
        <translation>&amp;Hilfe zu Pimble</translation>
    </message>
    <message>
        <source>Pimbleton on the &amp;Web</source>
        <translation>Pimbleton im &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Pimbleton</source>
        <translation>Ü&amp;ber Pimbleton</translation>
    </message>
    <message>
        <source>The sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <source>A cloud</source>
        <translation>Eine Wolke</translation>
    </message>
    <message>
        <source>Pimble&apos;s house</source>
        <translation>Pimbles Haus</translation>
    </message>
    <message>
        <source>A flower</source>
        <translation>Eine Blume</translation>
    </message>
    <message>
        <source>A mushroom</source>
        <translation>Ein Pilz</translation>
    </message>
    <message>
        <source>A herb</source>
        <translation>Ein Kraut</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Ins Bett</translation>
    </message>
    <message>
        <source>Put Pimble to bed once his day is over</source>
        <translation>Pimble ins Bett bringen, wenn sein Tag vorbei ist</translation>
    </message>
    <message>
        <source>Eat</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Give Pimble a meal when he is hungry</source>
        <translation>Pimble etwas zu essen geben, wenn er Hunger hat</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>Talk to another Pimble over the network</source>
        <translation>Über das Netzwerk mit einem anderen Pimble reden</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Go to the Town Centre</source>
        <translation>Ins Stadtzentrum gehen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Play with Pimble</source>
        <translation>Mit Pimble spielen</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Übrig:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Zeit übrig: %1 Stunde</numerusform>
            <numerusform>Zeit übrig: %1 Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Tage: %1</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Essen:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>Portion.</numerusform>
            <numerusform>Portionen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Essen: %1 Portion</numerusform>
            <numerusform>Essen: %1 Portionen</numerusform>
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
        <translation>Laune:</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Laune: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Job:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>No current messages.</source>
        <translation>Keine neuen Nachrichten.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Job: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nachricht: %1</translation>
    </message>
    <message>
        <source>You have another copy of Pimbleton running at the same time, this copy will automatically close.</source>
        <translation>Pimbleton läuft schon ein zweites Mal, dieses Fenster schließt sich gleich von selbst.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Danke, dass du Pimbleton benutzt hast!</translation>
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
        <translation>Pimbleton wird von den Pimbleton-Entwicklern gemacht, einer kleinen Gruppe, die aus Spaß freie Spiele schreibt. Wir hoffen, Pimble macht dir so viel Freude wie uns.

Neuigkeiten und Updates:
%1

Schreib uns an:
%2</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Thanks for playing Pimbleton</source>
        <translation>Danke fürs Spielen von Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Pimbleton Options</source>
        <translation> Pimbleton-Einstellungen</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>These settings should only be modified by an adult, for further information... please see Pimble Help or contact the Pimbleton developers.</source>
        <translation>Diese Einstellungen sollte nur ein Erwachsener ändern. Mehr dazu... findest du in der Pimble-Hilfe oder bei den Pimbleton-Entwicklern.</translation>
    </message>
    <message>
        <source>Window Location</source>
        <translation>Fensterposition</translation>
    </message>
    <message>
        <source>The main window keeps its location on the desktop when you close it.</source>
        <translation>Das Hauptfenster behält seinen Platz auf dem Bildschirm, wenn du es schließt.</translation>
    </message>
    <message>
        <source>RESET TO CENTER</source>
        <translation>IN DIE MITTE</translation>
    </message>
    <message>
        <source>Move the main window to the centre of the screen</source>
        <translation>Das Hauptfenster in die Bildschirmmitte rücken</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Fenstertitel</translation>
    </message>
    <message>
        <source>You can rename the main window with a personal name if you wish. Try &quot;Sam&apos;s Pimble&quot;.</source>
        <translation>Du kannst dem Hauptfenster einen eigenen Namen geben, wenn du magst. Probier mal „Sams Pimble“.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Give the main window this title</source>
        <translation>Dem Hauptfenster diesen Titel geben</translation>
    </message>
    <message>
        <source>The main window now reads... &apos;%1&apos;.</source>
        <translation>Im Hauptfenster steht jetzt... „%1“.</translation>
    </message>
    <message>
        <source>The main window has been reset to Center Screen.</source>
        <translation>Das Hauptfenster steht wieder in der Bildschirmmitte.</translation>
    </message>
</context>
<context>
    <name>frmPlay</name>
    <message>
        <source>It is most probable</source>
        <translation>Höchstwahrscheinlich</translation>
    </message>
    <message>
        <source>Definately not.</source>
        <translation>Auf keinen Fall.</translation>
    </message>
    <message>
        <source>Yes, it is most certain.</source>
        <translation>Ja, ganz sicher.</translation>
    </message>
    <message>
        <source>It is not possible.</source>
        <translation>Das ist nicht möglich.</translation>
    </message>
    <message>
        <source>I am uncertain of the question.</source>
        <translation>Die Frage verstehe ich nicht genau.</translation>
    </message>
    <message>
        <source>I am not sure of the answer.</source>
        <translation>Die Antwort weiß ich nicht genau.</translation>
    </message>
    <message>
        <source> Pimble Playtime!</source>
        <translation> Pimbles Spielzeit!</translation>
    </message>
    <message>
        <source>Magic 8 Ball</source>
        <translation>Magische 8-Kugel</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>Please ask the Magic 8 Ball a question.</source>
        <translation>Stell der Magischen 8-Kugel eine Frage.</translation>
    </message>
    <message>
        <source>Ask the Magic 8 Ball</source>
        <translation>Die Magische 8-Kugel fragen</translation>
    </message>
    <message>
        <source>Egg Ball</source>
        <translation>Eierball</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <translation>Winkel in Grad</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>Tempo in Metern pro Sekunde</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation>&amp;Los!</translation>
    </message>
    <message>
        <source>The aim of Egg Ball is to get the Egg over the line. To change the Angle and Speed click and hold your mouse button on the Angle or Speed button. When you are ready, click Launch.</source>
        <translation>Beim Eierball soll das Ei über die Linie fliegen. Um Winkel und Tempo zu ändern, halte die Maustaste auf dem Knopf „Winkel“ oder „Tempo“ gedrückt. Wenn du bereit bist, klick auf „Los!“.</translation>
    </message>
    <message>
        <source>You need to ask me a question!</source>
        <translation>Du musst mir eine Frage stellen!</translation>
    </message>
    <message>
        <source>You just asked that question!</source>
        <translation>Genau das hast du gerade gefragt!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>You didn&apos;t make it!</source>
        <translation>Leider nicht geschafft!</translation>
    </message>
</context>
<context>
    <name>frmReset</name>
    <message>
        <source> Reset Pimble?</source>
        <translation> Pimble zurücksetzen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Are you sure you wish to reset Pimbleton?</source>
        <translation>Willst du Pimbleton wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank Account etc.</source>
        <translation>Wenn du Pimbleton zurücksetzt, geht alles Gespeicherte verloren, also Job, Geld, Bankkonto usw.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Pimble will now end...when you open Pimble again it will be reset.</source>
        <translation>Pimble wird jetzt beendet... wenn du Pimble wieder öffnest, ist alles zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>frmRob</name>
    <message>
        <source> Oh No!   You&apos;ve been robbed!</source>
        <translation> Oh nein!   Du wurdest bestohlen!</translation>
    </message>
    <message>
        <source>A thief</source>
        <translation>Ein Dieb</translation>
    </message>
    <message>
        <source>A thief stole your wallet!</source>
        <translation>Ein Dieb hat deinen Geldbeutel geklaut!</translation>
    </message>
    <message>
        <source>It&apos;s a good idea to keep your money in your bank account so it is safe. Too bad!</source>
        <translation>Am besten bewahrst du dein Geld auf dem Bankkonto auf, da ist es sicher. Pech gehabt!</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>OFFICIAL RELEASE 2 - July 17th 1999</source>
        <translation>OFFIZIELLE VERSION 2 - 17. Juli 1999</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Bitte installiere die Schrift TAHOMA, wenn du Pimbleton spielst</translation>
    </message>
    <message>
        <source>Made by the Pimbleton developers</source>
        <translation>Gemacht von den Pimbleton-Entwicklern</translation>
    </message>
    <message>
        <source>Free software, written in C++ with Qt</source>
        <translation>Freie Software, geschrieben in C++ mit Qt</translation>
    </message>
    <message>
        <source>Click anywhere to begin</source>
        <translation>Klick irgendwohin, um zu beginnen</translation>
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
        <translation>Zeit übrig:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours remaining in the current day.</source>
        <translation>Verbleibende Stunden des heutigen Tages.</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Zeit übrig: %1 Stunde</numerusform>
            <numerusform>Zeit übrig: %1 Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Days passed since you began playing.</source>
        <translation>Vergangene Tage, seit du spielst.</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Tage: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Laune:</translation>
    </message>
    <message>
        <source>Level of happiness.</source>
        <translation>Wie gut Pimbles Laune ist.</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Laune: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Essen:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>Portion.</numerusform>
            <numerusform>Portionen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of food you have left.</source>
        <translation>Wie viel Essen du noch hast.</translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Essen: %1 Portion</numerusform>
            <numerusform>Essen: %1 Portionen</numerusform>
        </translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Job:</translation>
    </message>
    <message>
        <source>Your current job description.</source>
        <translation>Dein aktueller Job.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Job: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Good, Unhappy or other.</source>
        <translation>Gut, Traurig oder anderes.</translation>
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
        <translation>Wie viel Geld du ausgeben kannst.</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Geld: %1</translation>
    </message>
    <message>
        <source>Bank Account: $</source>
        <translation>Bankkonto:</translation>
    </message>
    <message>
        <source>The amount of money in your Bank Account.</source>
        <translation>Wie viel Geld auf deinem Bankkonto ist.</translation>
    </message>
    <message>
        <source>Bank account: $%1</source>
        <translation>Bankkonto: %1</translation>
    </message>
    <message>
        <source>Loans:</source>
        <translation>Kredite:</translation>
    </message>
    <message>
        <source>Number of Loans. Maximum being 5.</source>
        <translation>Zahl der Kredite. Höchstens 5.</translation>
    </message>
    <message>
        <source>Loans: %1</source>
        <translation>Kredite: %1</translation>
    </message>
    <message>
        <source>Amount Owing: $</source>
        <translation>Schulden:</translation>
    </message>
    <message>
        <source>The amount owing to the bank including interest.</source>
        <translation>Was du der Bank mit Zinsen schuldest.</translation>
    </message>
    <message>
        <source>Amount owing: $%1</source>
        <translation>Schulden: %1</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Offene Miete:</translation>
    </message>
    <message>
        <source>Amount of interest owing.</source>
        <translation>Offene Zinsen.</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Offene Miete: %1</translation>
    </message>
    <message>
        <source>Rent per week $</source>
        <translation>Miete pro Woche:</translation>
    </message>
    <message>
        <source>Amount of rent payable each week.</source>
        <translation>Miete, die jede Woche fällig ist.</translation>
    </message>
    <message>
        <source>Rent per week: $%1</source>
        <translation>Miete pro Woche: %1</translation>
    </message>
    <message>
        <source> Pimble Statistics</source>
        <translation> Pimbles Statistik</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Complete Pimble Statistics</source>
        <translation>Pimbles komplette Statistik</translation>
    </message>
</context>
<context>
    <name>frmTalk</name>
    <message>
        <source> Pimble Communication</source>
        <translation> Pimble-Kommunikation</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Communication Centre</source>
        <translation>Willkommen in Pimbles Kommunikationszentrale</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer</source>
        <translation>Pimbles Computer</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>Sprechblase</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Dein Name:</translation>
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
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>Status / Information</source>
        <translation>Status / Info</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>NOT CONNECTED</source>
        <translation>NICHT VERBUNDEN</translation>
    </message>
    <message>
        <source>CONNECTED!</source>
        <translation>VERBUNDEN!</translation>
    </message>
    <message>
        <source>Pimble&apos;s ID:</source>
        <translation>Pimbles ID:</translation>
    </message>
    <message>
        <source>Messages Sent:</source>
        <translation>Gesendet:</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Type your message in here</source>
        <translation>Schreib hier deine Nachricht</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>You need to enter your name!</source>
        <translation>Du musst deinen Namen eingeben!</translation>
    </message>
    <message>
        <source>You need to enter the other person&apos;s ID number!</source>
        <translation>Du musst die ID der anderen Person eingeben!</translation>
    </message>
    <message>
        <source>You are not connected!</source>
        <translation>Du bist nicht verbunden!</translation>
    </message>
    <message>
        <source>Pimble couldn&apos;t send that to the other computer. Check the other ID and the network, then try again.</source>
        <translation>Pimble konnte das nicht an den anderen Computer schicken. Prüf die andere ID und das Netzwerk und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Pimble can&apos;t find the computer called &quot;%1&quot;. Check the other ID and try again.</source>
        <translation>Pimble findet den Computer „%1“ nicht. Prüf die andere ID und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer has received an unknown error!</source>
        <translation>Pimbles Computer hat einen unbekannten Fehler bekommen!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>NO CONNECTION</source>
        <translation>KEINE VERBINDUNG</translation>
    </message>
</context>
<context>
    <name>frmWOW</name>
    <message>
        <source> Congratulations!</source>
        <translation> Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>A trophy</source>
        <translation>Ein Pokal</translation>
    </message>
    <message>
        <source>You have been working at the CIRCUS for a very long time! Please accept an award from us for your service.</source>
        <translation>Du arbeitest schon sehr lange im CIRCUS! Bitte nimm diese Auszeichnung für deine Arbeit an.</translation>
    </message>
    <message>
        <source>$5000 GIFT!</source>
        <translation>5000&#xa0;$ GESCHENKT!</translation>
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
        <translation>Die Website</translation>
    </message>
    <message>
        <source>You can always get updates from our Website, up-to-date information on our products and services, and information on new products. The address is below...</source>
        <translation>Auf unserer Website findest du immer Updates, aktuelle Infos zu unseren Produkten und Diensten und Neues zu neuen Produkten. Die Adresse steht unten...</translation>
    </message>
    <message>
        <source>Website address</source>
        <translation>Adresse der Website</translation>
    </message>
    <message>
        <source>If that address cannot be reached, the same pages are kept at:
%1</source>
        <translation>Wenn diese Adresse nicht erreichbar ist, gibt es dieselben Seiten auch hier:
%1</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>1. Get a job: press Map, go to EZI CLEANING SERVICE and click &apos;Interview&apos;. Each click on &apos;Work&apos; earns an hour&apos;s wage.</source>
        <translation>1. Such dir einen Job: Drück auf Karte, geh zu EZI CLEANING SERVICE und klick auf „Bewerben“. Jeder Klick auf „Arbeiten“ bringt dir einen Stundenlohn.</translation>
    </message>
    <message>
        <source>2. Buy groceries at the LOCAL STORE before Pimble gets hungry, then press Eat.</source>
        <translation>2. Kauf Lebensmittel im LOCAL STORE, bevor Pimble Hunger bekommt, und drück dann auf Essen.</translation>
    </message>
    <message>
        <source>3. Short of money? The LOCAL BANK lends you $1000.</source>
        <translation>3. Knapp bei Kasse? Die LOCAL BANK leiht dir 1000&#xa0;$.</translation>
    </message>
    <message>
        <source> Welcome to Pimbleton</source>
        <translation> Willkommen bei Pimbleton</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome! Pimble starts with no money, and he gets hungry within a few minutes.</source>
        <translation>Willkommen! Pimble fängt ohne Geld an und bekommt schon nach wenigen Minuten Hunger.</translation>
    </message>
    <message>
        <source>&amp;Let&apos;s go!</source>
        <translation>&amp;Los geht’s!</translation>
    </message>
</context>
<context>
    <name>frmWork</name>
    <message>
        <source> Welcome to the Town Centre</source>
        <translation> Willkommen im Stadtzentrum</translation>
    </message>
    <message>
        <source>Circus face</source>
        <translation>Zirkusgesicht</translation>
    </message>
    <message>
        <source>Banknote</source>
        <translation>Geldschein</translation>
    </message>
    <message>
        <source>Factory building</source>
        <translation>Fabrikgebäude</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Red building</source>
        <translation>Rotes Gebäude</translation>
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
        <translation>ZUHAUSE</translation>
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
        <translation>Einkaufstüte</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>SEE</translation>
    </message>
    <message>
        <source>DISCOUNT ELECTRIC</source>
        <translation>DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Please choose a place to visit.</source>
        <translation>Such dir einen Ort zum Besuchen aus.</translation>
    </message>
    <message>
        <source>The lake is not available to the public at the moment.</source>
        <translation>Der See ist im Moment nicht öffentlich zugänglich.</translation>
    </message>
    <message>
        <source>&amp;Return..</source>
        <translation>Zu&amp;rück..</translation>
    </message>
    <message>
        <source>No time left to go for a new job!</source>
        <translation>Keine Zeit mehr, um dich um einen neuen Job zu bewerben!</translation>
    </message>
</context>
<context>
    <name>frmYear</name>
    <message>
        <source> One year milestone...</source>
        <translation> Ein Jahr geschafft...</translation>
    </message>
    <message>
        <source>A gift</source>
        <translation>Ein Geschenk</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>Congratulations on your one year milestone! I hope you will continue to make Pimble&apos;s life happy!</source>
        <translation>Herzlichen Glückwunsch, ein ganzes Jahr ist geschafft! Ich hoffe, du machst Pimbles Leben weiter so glücklich!</translation>
    </message>
    <message>
        <source>Please accept a gift of $5000 from your next door neighbour for being such a good friend!</source>
        <translation>Dein Nachbar schenkt dir 5000&#xa0;$, weil du so ein guter Freund bist!</translation>
    </message>
</context>
</TS>
