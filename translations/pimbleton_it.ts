<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Bank</name>
    <message>
        <source>Please type the amount as a number of dollars, such as %1, using only the digits 0 to 9 and at most one decimal point.</source>
        <translation>Scrivi l’importo in dollari, per esempio %1, usando solo le cifre da 0 a 9 e al massimo un separatore decimale.</translation>
    </message>
    <message>
        <source>You cannot pay a negative amount. Please type how many dollars you would like to pay.</source>
        <translation>Non puoi pagare un importo negativo. Scrivi quanti dollari vuoi pagare.</translation>
    </message>
    <message>
        <source>You do not have that much money!</source>
        <translation>Non hai così tanti soldi!</translation>
    </message>
    <message>
        <source>You only have $%1 in your %2!</source>
        <translation>Sul tuo %2 restano solo %1&#xa0;$!</translation>
    </message>
    <message>
        <source>You do not have $100 to deposit!</source>
        <translation>Non hai 100&#xa0;$ da versare!</translation>
    </message>
    <message>
        <source>Pimble deposited $100.</source>
        <translation>Pimble ha versato 100&#xa0;$.</translation>
    </message>
    <message>
        <source>You do not have $100 in your account sir.</source>
        <translation>Non hai 100&#xa0;$ sul tuo conto.</translation>
    </message>
    <message>
        <source>Pimble withdrew $100.</source>
        <translation>Pimble ha prelevato 100&#xa0;$.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of loans, you cannot borrow any more money.</source>
        <translation>Hai già il numero massimo di prestiti, non puoi chiedere altri soldi.</translation>
    </message>
    <message>
        <source>Your loan has been accepted. Total amount payable $%1</source>
        <translation>Il tuo prestito è stato accettato. Totale da restituire: %1&#xa0;$</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 loans. You owe $%2. Interest is calculated when you sleep.</source>
        <translation>
            <numerusform>Hai %1 prestito. Devi %2&#xa0;$. Gli interessi si calcolano quando dormi.</numerusform>
            <numerusform>Hai %1 prestiti. Devi %2&#xa0;$. Gli interessi si calcolano quando dormi.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have any loans at the moment.</source>
        <translation>Al momento non hai prestiti.</translation>
    </message>
    <message>
        <source>How much would you like to pay off your loan?</source>
        <translation>Quanto vuoi restituire del tuo prestito?</translation>
    </message>
    <message>
        <source>Pay money off loan...</source>
        <translation>Restituisci il prestito...</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>prestito</translation>
    </message>
    <message>
        <source>Your loan has been finalised...thankyou for using the LOCAL BANK!</source>
        <translation>Il tuo prestito è estinto... grazie per aver scelto la LOCAL BANK!</translation>
    </message>
    <message>
        <source>You now have $%1 left to pay off</source>
        <translation>Ti restano da restituire %1&#xa0;$</translation>
    </message>
    <message>
        <source>You do not owe any rent at the moment!</source>
        <translation>Al momento non devi nessun affitto!</translation>
    </message>
    <message>
        <source>How much would you like to pay off your rent account?</source>
        <translation>Quanto vuoi versare sul tuo conto affitto?</translation>
    </message>
    <message>
        <source>Pay money into rent account...</source>
        <translation>Versa sul conto affitto...</translation>
    </message>
    <message>
        <source>rent account</source>
        <translation>conto affitto</translation>
    </message>
    <message>
        <source>Your rent is now paid in full. Thankyou!</source>
        <translation>Ora l’affitto è pagato per intero. Grazie!</translation>
    </message>
    <message>
        <source>You now have $%1 owing in your rent account.</source>
        <translation>Sul tuo conto affitto devi ancora %1&#xa0;$.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>&amp;Return...</source>
        <translation>&amp;Indietro...</translation>
    </message>
</context>
<context>
    <name>DesktopNotices</name>
    <message>
        <source>Give him a meal, or the game ends.</source>
        <translation>Dagli da mangiare, o la partita finisce.</translation>
    </message>
    <message>
        <source>Cheer him up, or the game ends.</source>
        <translation>Tiragli su il morale, o la partita finisce.</translation>
    </message>
    <message>
        <source>Clean his home, or the game ends.</source>
        <translation>Pulisci la sua casa, o la partita finisce.</translation>
    </message>
    <message>
        <source>Show Pimble</source>
        <translation>Mostra Pimble</translation>
    </message>
    <message>
        <source>Pay it at the LOCAL BANK before the next rent falls due.</source>
        <translation>Pagalo alla LOCAL BANK prima che scada il prossimo affitto.</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Still playing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Went hungry</source>
        <translation>Troppa fame</translation>
    </message>
    <message>
        <source>Too unhappy</source>
        <translation>Troppo infelice</translation>
    </message>
    <message>
        <source>Home too dirty</source>
        <translation>Casa troppo sporca</translation>
    </message>
    <message>
        <source>Evicted for rent</source>
        <translation>Sfrattato per l’affitto</translation>
    </message>
    <message>
        <source>Seized by the bank</source>
        <translation>Beni pignorati</translation>
    </message>
    <message>
        <source>Ran out of cash</source>
        <translation>Soldi finiti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzerata</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completata</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Illeggibile</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>la sua cartella %1 non può essere creata</translation>
    </message>
    <message>
        <source>the file %1 was written by a newer Pimbleton</source>
        <translation>il file %1 è stato scritto da un Pimbleton più recente</translation>
    </message>
    <message>
        <source>the file %1 is read-only and of an older kind</source>
        <translation>il file %1 è di sola lettura e di un tipo più vecchio</translation>
    </message>
    <message>
        <source>the file %1 cannot be used and cannot be put aside</source>
        <translation>il file %1 non si può usare né mettere da parte</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary was damaged. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Il diario di Pimble era danneggiato. È stato messo da parte come %1 e oggi comincia un nuovo diario.</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary could not be written the way Pimbleton keeps it. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Il diario di Pimble non poteva essere scritto nel modo in cui lo tiene Pimbleton. È stato messo da parte come %1 e oggi comincia un nuovo diario.</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary cannot keep the story of this game: %1. You can go on playing; the diary misses what happens until it can be written again.</source>
        <translation>Il diario di Pimble non può tenere la storia di questa partita: %1. Puoi continuare a giocare; il diario perderà quello che succede finché non potrà essere scritto di nuovo.</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>il file %1 è di sola lettura</translation>
    </message>
    <message>
        <source>another program is using the file %1</source>
        <translation>un altro programma sta usando il file %1</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <translation>il disco che contiene %1 è pieno</translation>
    </message>
    <message>
        <source>the file %1 may not be written</source>
        <translation>il file %1 non può essere scritto</translation>
    </message>
    <message>
        <source>the file %1 is damaged</source>
        <translation>il file %1 è danneggiato</translation>
    </message>
    <message>
        <source>the file %1 is not laid out as Pimbleton keeps it</source>
        <translation>il file %1 non è organizzato come lo tiene Pimbleton</translation>
    </message>
    <message>
        <source>the file %1 cannot be read or written</source>
        <translation>il file %1 non può essere né letto né scritto</translation>
    </message>
</context>
<context>
    <name>DiaryGamesModel</name>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Best job</source>
        <translation>Lavoro migliore</translation>
    </message>
    <message>
        <source>Done %</source>
        <translation>Fatto %</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Com’è finita</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Arduo</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
</context>
<context>
    <name>Employment</name>
    <message>
        <source>There is no time left to for an interview!</source>
        <translation>Non c’è più tempo per un colloquio!</translation>
    </message>
    <message>
        <source>I&apos;m sorry but your not suitable for this position!</source>
        <translation>Mi dispiace, ma non sei adatto a questo posto!</translation>
    </message>
    <message>
        <source>There is no time left to work!</source>
        <translation>Non c’è più tempo per lavorare!</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Pimbleton cannot save your game: the disk is full. The file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Make room on the disk: Pimbleton keeps trying to save.</source>
        <translation>Pimbleton non riesce a salvare la tua partita: il disco è pieno. Il file %1 non può essere scritto. Puoi continuare a giocare, ma quello che succede da ora in poi potrebbe andare perso quando Pimbleton si chiude. Libera spazio sul disco: Pimbleton continua a provare a salvare.</translation>
    </message>
    <message>
        <source>Pimbleton cannot save your game: the file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Check that the file and its folder may be written to.</source>
        <translation>Pimbleton non riesce a salvare la tua partita: il file %1 non può essere scritto. Puoi continuare a giocare, ma quello che succede da ora in poi potrebbe andare perso quando Pimbleton si chiude. Controlla che il file e la sua cartella si possano scrivere.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Grazie per aver usato Pimbleton!</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>The rent is due.</source>
        <translation>È ora di pagare l’affitto.</translation>
    </message>
    <message>
        <source>Pimble is hungry!</source>
        <translation>Pimble ha fame!</translation>
    </message>
    <message>
        <source>Pimble is unhappy!</source>
        <translation>Pimble è infelice!</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty!</source>
        <translation>La casa di Pimble è sporca!</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>al suo posto c’è qualcosa che non è un file</translation>
    </message>
    <message>
        <source>Pimbleton is not allowed to read it</source>
        <translation>Pimbleton non ha il permesso di leggerlo</translation>
    </message>
    <message>
        <source>the disk could not read it</source>
        <translation>il disco non è riuscito a leggerlo</translation>
    </message>
    <message>
        <source>Pimbleton cannot read your saved game in the file %1: %2.

Nothing has been changed: Pimbleton leaves the file as it is and will now close. Once the file can be read again, Pimble carries on where he was. To begin a new game instead, move the file away.</source>
        <translation>Pimbleton non riesce a leggere la partita salvata nel file %1: %2.

Non è stato cambiato niente: Pimbleton lascia il file com’è e ora si chiuderà. Quando il file si potrà leggere di nuovo, Pimble riprenderà da dove era rimasto. Se invece vuoi iniziare una nuova partita, sposta il file altrove.</translation>
    </message>
    <message>
        <source>Hard mode selected.</source>
        <translation>Modalità difficile scelta.</translation>
    </message>
    <message>
        <source>Easy mode selected.</source>
        <translation>Modalità facile scelta.</translation>
    </message>
    <message>
        <source>Your rent is now due...please visit the bank and pay.</source>
        <translation>È ora di pagare l’affitto... vai in banca a pagarlo.</translation>
    </message>
    <message>
        <source>Im not hungry at the moment.</source>
        <translation>Adesso non ho fame.</translation>
    </message>
    <message>
        <source>You do not have any food! Please visit the LOCAL STORE and buy some.</source>
        <translation>Non hai niente da mangiare! Vai al LOCAL STORE a comprare qualcosa.</translation>
    </message>
    <message>
        <source>MMM Yum! Thankyou!</source>
        <translation>MMM che buono! Grazie!</translation>
    </message>
    <message>
        <source>It&apos;s not time for me to sleep yet!</source>
        <translation>Non è ancora ora di dormire!</translation>
    </message>
    <message>
        <source>Pimble doesn&apos;t have a computer, so he can&apos;t talk.</source>
        <translation>Pimble non ha un computer, quindi non può parlare.</translation>
    </message>
    <message>
        <source>You have not paid your rent so you have been kicked out of your home.</source>
        <translation>Non hai pagato l’affitto, così ti hanno sfrattato.</translation>
    </message>
    <message>
        <source>You have not finalised your loan so the bank has taken everything you own.</source>
        <translation>Non hai estinto il prestito, così la banca si è presa tutto quello che hai.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>You don&apos;t have time left to clean!</source>
        <translation>Non hai più tempo per pulire!</translation>
    </message>
    <message>
        <source>You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.</source>
        <translation>Non hai detersivo: vai a comprarlo da EZI CLEANING SERVICE.</translation>
    </message>
    <message>
        <source>Wow! What a difference a little cleaning solution does!</source>
        <translation>Wow! Che differenza fa un po’ di detersivo!</translation>
    </message>
    <message>
        <source>You haven&apos;t ordered the cleaning service, please visit EZI CLEANING SERVICE.</source>
        <translation>Non hai ordinato il servizio di pulizia: vai da EZI CLEANING SERVICE.</translation>
    </message>
    <message>
        <source>Wow! They did a fantastic job!</source>
        <translation>Wow! Hanno fatto un lavoro fantastico!</translation>
    </message>
    <message>
        <source>You don&apos;t have time to relax!</source>
        <translation>Non hai tempo per rilassarti!</translation>
    </message>
    <message>
        <source>Ahhhh....that&apos;s much better</source>
        <translation>Ahhhh.... così va molto meglio</translation>
    </message>
</context>
<context>
    <name>JobLadder</name>
    <message>
        <source>Cleaner</source>
        <translation>Addetto alle pulizie</translation>
    </message>
    <message>
        <source>Register Operator</source>
        <translation>Cassiere</translation>
    </message>
    <message>
        <source>Line Supervisor</source>
        <translation>Capo reparto</translation>
    </message>
    <message>
        <source>Assistant Manager</source>
        <translation>Vicedirettore</translation>
    </message>
    <message>
        <source>Bank Manager</source>
        <translation>Direttore di banca</translation>
    </message>
    <message>
        <source>Professional Performer</source>
        <translation>Artista di circo</translation>
    </message>
    <message>
        <source>Congratulations! You got the Job! We pay $%1 per hour.</source>
        <translation>Congratulazioni! Il posto è tuo! Paghiamo %1&#xa0;$ all’ora.</translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation>DISOCCUPATO</translation>
    </message>
</context>
<context>
    <name>Mood</name>
    <message>
        <source>Pimble is very hungry</source>
        <translation>Pimble ha molta fame</translation>
    </message>
    <message>
        <source>Pimble is hungry</source>
        <translation>Pimble ha fame</translation>
    </message>
    <message>
        <source>Pimble is very unhappy</source>
        <translation>Pimble è molto infelice</translation>
    </message>
    <message>
        <source>Pimble is unhappy</source>
        <translation>Pimble è infelice</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is very dirty</source>
        <translation>La casa di Pimble è molto sporca</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty</source>
        <translation>La casa di Pimble è sporca</translation>
    </message>
    <message>
        <source>Pimble is tired</source>
        <translation>Pimble è stanco</translation>
    </message>
    <message>
        <source>Pimble is delighted</source>
        <translation>Pimble è felicissimo</translation>
    </message>
    <message>
        <source>Pimble is content</source>
        <translation>Pimble è contento</translation>
    </message>
    <message>
        <source>%1 - 1 second left</source>
        <translation>%1 - manca 1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %2 seconds left</source>
        <translation>
            <numerusform>%1 - manca %2 secondo</numerusform>
            <numerusform>%1 - mancano %2 secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PauseWindow</name>
    <message>
        <source> Paused</source>
        <translation> In pausa</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Pimble is waiting for you</source>
        <translation>Pimble ti aspetta</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Continua</translation>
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
        <translation>Ora Pimble ha un computer! Puoi comunicare con i tuoi amici!</translation>
    </message>
    <message>
        <source>You already have a computer Pimble!</source>
        <translation>Hai già un computer, Pimble!</translation>
    </message>
    <message>
        <source>Fridge</source>
        <translation>Frigorifero</translation>
    </message>
    <message>
        <source>Pimble now has a fridge! You can store food safely in there.</source>
        <translation>Ora Pimble ha un frigorifero! Lì dentro il cibo si conserva bene.</translation>
    </message>
    <message>
        <source>You already have a fridge Pimble!</source>
        <translation>Hai già un frigorifero, Pimble!</translation>
    </message>
    <message>
        <source>Washing Machine</source>
        <translation>Lavatrice</translation>
    </message>
    <message>
        <source>Pimble now has a Washing Machine! Clean clothes make you happy and healthy.</source>
        <translation>Ora Pimble ha una lavatrice! I vestiti puliti ti rendono felice e in salute.</translation>
    </message>
    <message>
        <source>You already have a Washing Machine Pimble!</source>
        <translation>Hai già una lavatrice, Pimble!</translation>
    </message>
    <message>
        <source>Purchase Solution @</source>
        <translation>Detersivo @</translation>
    </message>
    <message>
        <source>Pimble purchased Cleaning Solution.</source>
        <translation>Pimble ha comprato del detersivo.</translation>
    </message>
    <message>
        <source>Home Service @</source>
        <translation>Servizio pulizie @</translation>
    </message>
    <message>
        <source>Pimble purchased Home Service.</source>
        <translation>Pimble ha ordinato il servizio di pulizia.</translation>
    </message>
    <message>
        <source>Purchase Groceries @</source>
        <translation>Spesa @</translation>
    </message>
    <message>
        <source>Pimble purchased groceries.</source>
        <translation>Pimble ha fatto la spesa.</translation>
    </message>
    <message>
        <source>Because you don&apos;t have a fridge, most of your food has perished.</source>
        <translation>Visto che non hai un frigorifero, quasi tutto il cibo è andato a male.</translation>
    </message>
    <message>
        <source>Purchase Magazine @</source>
        <translation>Rivista @</translation>
    </message>
    <message>
        <source>Pimble purchased a magazine.</source>
        <translation>Pimble ha comprato una rivista.</translation>
    </message>
    <message>
        <source>Purchase Lollies @</source>
        <translation>Caramelle @</translation>
    </message>
    <message>
        <source>MMM Yum!</source>
        <translation>MMM che buono!</translation>
    </message>
    <message>
        <source>Watch the Circus</source>
        <translation>Guarda il circo</translation>
    </message>
    <message>
        <source>That was fantastic!</source>
        <translation>È stato fantastico!</translation>
    </message>
    <message>
        <source>You do not have enough money to watch the circus.</source>
        <translation>Non hai abbastanza soldi per vedere il circo.</translation>
    </message>
    <message>
        <source>Buy Fairy Floss</source>
        <translation>Zucchero filato</translation>
    </message>
    <message>
        <source>You do not have enough money to purchase that.</source>
        <translation>Non hai abbastanza soldi per comprarlo.</translation>
    </message>
</context>
<context>
    <name>StatusField</name>
    <message>
        <source>Good</source>
        <translation>Bene</translation>
    </message>
    <message>
        <source>Hungry!</source>
        <translation>Affamato!</translation>
    </message>
    <message>
        <source>Unhappy</source>
        <translation>Infelice</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>1 hour left</source>
        <translation>manca 1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours left</source>
        <translation>
            <numerusform>manca %1 ora</numerusform>
            <numerusform>mancano %1 ore</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - %2 - $%3 funds</source>
        <translation>%1 - %2 - soldi: %3&#xa0;$</translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>An egg</source>
        <translation>Un uovo</translation>
    </message>
    <message>
        <source>The virtual pet who lives on your desktop</source>
        <translation>L’animale virtuale che vive sul tuo desktop</translation>
    </message>
</context>
<context>
    <name>Workplace</name>
    <message>
        <source> Welcome to LILYPILY CIRCUS</source>
        <translation> Benvenuto al LILYPILY CIRCUS</translation>
    </message>
    <message>
        <source>Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a ticket?</source>
        <translation>Benvenuto al LILYPILY CIRCUS! Spettacoli tutto il giorno, tutti i giorni! Perché non compri un biglietto?</translation>
    </message>
    <message>
        <source>Circus tent</source>
        <translation>Tendone del circo</translation>
    </message>
    <message>
        <source> Welcome to EZI CLEANING SERVICE</source>
        <translation> Benvenuto da EZI CLEANING SERVICE</translation>
    </message>
    <message>
        <source>Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution for only $17.95!</source>
        <translation>Ciao! Benvenuto da EZI CLEANING SERVICE. Abbiamo il detersivo per la casa a soli 17,95&#xa0;$!</translation>
    </message>
    <message>
        <source>Cleaning sponge</source>
        <translation>Spugna</translation>
    </message>
    <message>
        <source> Welcome to DISCOUNT ELECTRIC</source>
        <translation> Benvenuto da DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Good Day Sir, We have extremely cheap appliances for your home! Borrow money if you can because these prices can&apos;t last!</source>
        <translation>Buongiorno! Elettrodomestici super economici per la tua casa! Chiedi un prestito se puoi: questi prezzi non durano!</translation>
    </message>
    <message>
        <source>Electric plug</source>
        <translation>Spina elettrica</translation>
    </message>
    <message>
        <source> Welcome to THE FACTORY</source>
        <translation> Benvenuto a THE FACTORY</translation>
    </message>
    <message>
        <source>Hello Sir, how can we help you today? If you have any questions don&apos;t hesitate to ask me.</source>
        <translation>Buongiorno, come possiamo aiutarti oggi? Se hai domande, chiedi pure.</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>La fabbrica</translation>
    </message>
    <message>
        <source> Welcome to the LOCAL STORE</source>
        <translation> Benvenuto al LOCAL STORE</translation>
    </message>
    <message>
        <source>Hello! Welcome to the LOCAL STORE. We have banana&apos;s on sale this week for 99c per kilo!</source>
        <translation>Ciao! Benvenuto al LOCAL STORE. Questa settimana le banane sono in offerta a 99 centesimi al chilo!</translation>
    </message>
    <message>
        <source>Shopping cart</source>
        <translation>Carrello della spesa</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Colloquio...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Lavora</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About Pimbleton</source>
        <translation> Informazioni su Pimbleton</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Installa il font TAHOMA per usare Pimbleton</translation>
    </message>
    <message>
        <source>Made with care by the Pimbleton developers</source>
        <translation>Fatto con cura dagli sviluppatori di Pimbleton</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>The Pimbleton developers</source>
        <translation>Gli sviluppatori di Pimbleton</translation>
    </message>
    <message>
        <source>Graphics / Design</source>
        <translation>Grafica / Design</translation>
    </message>
    <message>
        <source>The Pimbleton developers
Pictures: Twemoji, CC-BY 4.0</source>
        <translation>Gli sviluppatori di Pimbleton
Immagini: Twemoji, CC-BY 4.0</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Special Thanks</source>
        <translation>Ringraziamenti speciali</translation>
    </message>
    <message>
        <source>Everyone who plays Pimbleton</source>
        <translation>Tutti quelli che giocano a Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmBank</name>
    <message>
        <source> Welcome to the LOCAL BANK</source>
        <translation> Benvenuto alla LOCAL BANK</translation>
    </message>
    <message>
        <source>The LOCAL BANK</source>
        <translation>La LOCAL BANK</translation>
    </message>
    <message>
        <source>Hello and welcome to the LOCAL BANK. Your first loan is Interest Free for the first day! Interest is calculated daily afterwards.</source>
        <translation>Ciao e benvenuto alla LOCAL BANK. Il tuo primo prestito è senza interessi per il primo giorno! Poi gli interessi si calcolano ogni giorno.</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Versa</translation>
    </message>
    <message>
        <source>Put $100 of Pimble&apos;s funds into his account</source>
        <translation>Versa 100&#xa0;$ dei soldi di Pimble sul suo conto</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Take $100 out of Pimble&apos;s account</source>
        <translation>Preleva 100&#xa0;$ dal conto di Pimble</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Prestito</translation>
    </message>
    <message>
        <source>Borrow $1000 from the bank (at most five loans)</source>
        <translation>Chiedi 1000&#xa0;$ in prestito alla banca (al massimo cinque prestiti)</translation>
    </message>
    <message>
        <source>Current Rate</source>
        <translation>Tasso attuale</translation>
    </message>
    <message>
        <source>Current rate: %1%</source>
        <translation>Tasso attuale: %1%</translation>
    </message>
    <message>
        <source>Loan Information</source>
        <translation>Info prestiti</translation>
    </message>
    <message>
        <source>How many loans Pimble has and how much he owes</source>
        <translation>Quanti prestiti ha Pimble e quanto deve</translation>
    </message>
    <message>
        <source>Pay money into Loan</source>
        <translation>Restituisci prestito</translation>
    </message>
    <message>
        <source>Pay money off Pimble&apos;s loans</source>
        <translation>Restituisci una parte dei prestiti di Pimble</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Affitto dovuto:</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Affitto dovuto: %1</translation>
    </message>
    <message>
        <source>Pay money in Rent Account</source>
        <translation>Paga l’affitto</translation>
    </message>
    <message>
        <source>Pay the rent Pimble owes</source>
        <translation>Paga l’affitto che Pimble deve</translation>
    </message>
    <message>
        <source>Account: $</source>
        <translation>Conto:</translation>
    </message>
    <message>
        <source>Account: $%1</source>
        <translation>Conto: %1</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Soldi:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Soldi: %1</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Colloquio...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Lavora</translation>
    </message>
</context>
<context>
    <name>frmCircus</name>
    <message>
        <source>Circus light</source>
        <translation>Luce del circo</translation>
    </message>
</context>
<context>
    <name>frmCleaner</name>
    <message>
        <source>Home Service cleans your home without fuss!</source>
        <translation>Servizio pulizie: casa pulita senza fatica!</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Funds</source>
        <translation>Soldi</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Felicità</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Cibo</translation>
    </message>
    <message>
        <source>Cleanliness</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source> Pimble&apos;s Diary</source>
        <translation> Il diario di Pimble</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Pimble&apos;s Diary</source>
        <translation>Il diario di Pimble</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Funds $</source>
        <translation>Soldi ($)</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Albo d’oro</translation>
    </message>
    <message>
        <source>Each night Pimble sleeps, a page of this game is written here.</source>
        <translation>Ogni notte che Pimble dorme, qui si scrive una pagina di questa partita.</translation>
    </message>
</context>
<context>
    <name>frmEnd</name>
    <message>
        <source> Game Over</source>
        <translation> Partita finita</translation>
    </message>
    <message>
        <source>Pimble is sad</source>
        <translation>Pimble è triste</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTITA FINITA</translation>
    </message>
    <message>
        <source>You have neglected Pimble and because of this he has gone to find a new owner. If you really want him to come back to you, click &apos;RESTART&apos; and he will give you another chance. If you wish to return to Windows, click &apos;EXIT&apos;</source>
        <translation>Hai trascurato Pimble e per questo se n’è andato a cercare un nuovo padrone. Se vuoi davvero che torni da te, clicca «RICOMINCIA» e ti darà un’altra possibilità. Se vuoi tornare al desktop, clicca «ESCI»</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton!</source>
        <translation>Grazie per aver giocato a Pimbleton!</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary</source>
        <translation>&amp;Diario di Pimble</translation>
    </message>
    <message>
        <source>Pimble went hungry for too long: he had nothing to eat.</source>
        <translation>Pimble ha patito la fame troppo a lungo: non aveva niente da mangiare.</translation>
    </message>
    <message>
        <source>Pimble was unhappy for too long: nothing cheered him up.</source>
        <translation>Pimble è stato infelice troppo a lungo: niente lo ha tirato su.</translation>
    </message>
    <message>
        <source>Pimble&apos;s home stayed dirty for too long: nobody cleaned it.</source>
        <translation>La casa di Pimble è rimasta sporca troppo a lungo: nessuno l’ha pulita.</translation>
    </message>
    <message>
        <source>Pimble was evicted: the rent was not paid in time.</source>
        <translation>Pimble è stato sfrattato: l’affitto non è stato pagato in tempo.</translation>
    </message>
    <message>
        <source>The LOCAL BANK seized everything: Pimble owed it more than $10000.</source>
        <translation>La LOCAL BANK si è presa tutto: Pimble le doveva più di 10000&#xa0;$.</translation>
    </message>
    <message>
        <source>Pimble ran out of cash: his funds fell below $0.</source>
        <translation>Pimble è rimasto al verde: i suoi soldi sono scesi sotto 0&#xa0;$.</translation>
    </message>
</context>
<context>
    <name>frmFactory</name>
    <message>
        <source>THE FACTORY does not offer any services it just manufactures confectionary. If you would like to apply for a job...you need to have an interview with the Manager.</source>
        <translation>THE FACTORY non offre servizi, produce solo dolciumi. Se vuoi candidarti per un lavoro... devi fare un colloquio con il direttore.</translation>
    </message>
</context>
<context>
    <name>frmFinish</name>
    <message>
        <source> Congratulations...</source>
        <translation> Congratulazioni...</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantastico!</translation>
    </message>
    <message>
        <source>You have succeeded! Pimble has made it to the top! Not only does he have a great job, but also a great master, thankyou for looking after Pimble.</source>
        <translation>Ce l’hai fatta! Pimble è arrivato in cima! Ha un lavoro fantastico e anche un padrone fantastico: grazie per esserti preso cura di lui.</translation>
    </message>
    <message>
        <source>You can keep playing Pimble, because your score can always be improved. Send the score below to the Pimbleton developers by e-mail and we will send you our hints and tips.</source>
        <translation>Puoi continuare a giocare: il punteggio si può sempre migliorare. Manda per e-mail il punteggio qui sotto agli sviluppatori di Pimbleton e ti manderemo trucchi e consigli.</translation>
    </message>
    <message>
        <source>THANKYOU FOR PLAYING!</source>
        <translation>GRAZIE PER AVER GIOCATO!</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>PUNTI:</translation>
    </message>
    <message>
        <source>Balloons</source>
        <translation>Palloncini</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Aim of the Game
The aim of the game is to get a job, earn money and be happy and content.</source>
        <translation>Scopo del gioco
Lo scopo del gioco è trovare un lavoro, guadagnare soldi ed essere felice e contento.</translation>
    </message>
    <message>
        <source>What do I do?
In order to succeed you to to first get a job. To get a job you must have an interview. You can get a job at any of the buildings in town, just click on a store/service and then &apos;Interview&apos;. If you are accepted you will then be able to work. Each time you click the &apos;Work&apos; button an hour of time will be used and the wage will be directly paid to you in cash. However the more you work, the more unhappy you become.</source>
        <translation>Cosa devo fare?
Per riuscire devi prima trovare un lavoro. Per avere un lavoro devi fare un colloquio. Puoi lavorare in qualunque edificio della città: clicca su un negozio o un servizio e poi su «Colloquio». Se ti prendono, potrai lavorare. Ogni volta che clicchi su «Lavora» passa un’ora e la paga ti viene data subito in contanti. Però più lavori, più diventi infelice.</translation>
    </message>
    <message>
        <source>Cleaning Solution? Where do I get that!
Cleaning Solution is required to clean your home. Each bottle of Cleaning Solution will clean 25% of the house and require an hour of time. If you choose home cleaning, the entire home is cleaned and no time is used. Cleaning Solution and Home Cleaning are available from EZI CLEANING SERVICE in town.</source>
        <translation>Detersivo? Dove lo trovo?
Il detersivo serve per pulire la casa. Ogni flacone di detersivo pulisce il 25% della casa e richiede un’ora. Se scegli il servizio di pulizia, tutta la casa viene pulita senza perdere tempo. Detersivo e servizio di pulizia si comprano da EZI CLEANING SERVICE, in città.</translation>
    </message>
    <message>
        <source>How come my food only lasts for one serving?
Food perishes quickly without a refridgerator, so save your money and purchase one as soon as possible to avoid big grocery bills.</source>
        <translation>Perché il mio cibo dura solo una porzione?
Senza frigorifero il cibo va a male in fretta: risparmia e compra un frigorifero appena puoi, così eviti di spendere tanto in spesa.</translation>
    </message>
    <message>
        <source>I&apos;ve been working for a long time, how come I still can&apos;t get a new job?
Everytime you get a new job, you need to have so many more hours experience to progress to the next...just be patient and keep working.</source>
        <translation>Lavoro da tanto tempo, perché non riesco ancora a trovare un nuovo lavoro?
Ogni volta che ottieni un nuovo lavoro, ti servono molte più ore di esperienza per passare al successivo... abbi pazienza e continua a lavorare.</translation>
    </message>
    <message>
        <source>The diffuculty levels don&apos;t really seem to do anything!
Easy mode is the default play mode. If you are finding Pimbleton quite easy to play, try the Hard mode. Hard mode speeds up the time of everything so days are shorter and time passes quicker.</source>
        <translation>I livelli di difficoltà sembrano non cambiare niente!
La modalità facile è quella predefinita. Se trovi Pimbleton troppo facile, prova la modalità difficile: tutto va più veloce, le giornate sono più corte e il tempo passa più in fretta.</translation>
    </message>
    <message>
        <source>I seem to be doing something wrong! The game always ends suddenly!
You must check to see that Pimble&apos;s house is always clean and tidy, he is fed well and that you have all your bills paid on time.</source>
        <translation>Devo sbagliare qualcosa! La partita finisce sempre all’improvviso!
Controlla che la casa di Pimble sia sempre pulita e in ordine, che lui mangi bene e che tu paghi tutte le bollette in tempo.</translation>
    </message>
    <message>
        <source>What do the games do for Pimble?
The games give your points a boost. To play the Magic 8 Ball game just type in a question and press enter. The answer to your question will be displayed. To play the Egg game click and hold down each button to change the speed and angle. The aim is to get the egg on the line.</source>
        <translation>A cosa servono i giochi per Pimble?
I giochi ti fanno guadagnare punti. Per giocare con la Palla 8 magica scrivi una domanda e premi Invio: apparirà la risposta alla tua domanda. Per giocare al Lancio dell’uovo tieni premuto ogni pulsante per cambiare la velocità e l’angolo. Lo scopo è portare l’uovo sulla linea.</translation>
    </message>
    <message>
        <source>How can I reach the makers of Pimbleton?
Write to the Pimbleton developers at %1, or visit %2 for news and updates.</source>
        <translation>Come posso contattare gli autori di Pimbleton?
Scrivi agli sviluppatori di Pimbleton a %1, oppure visita %2 per notizie e aggiornamenti.</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton for Windows 95/98/NT</source>
        <translation>Grazie per giocare a Pimbleton per Windows 95/98/NT</translation>
    </message>
    <message>
        <source> Pimble Help...</source>
        <translation> Guida di Pimble...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton</source>
        <translation>Grazie per giocare a Pimbleton</translation>
    </message>
    <message>
        <source>For further help, write to the Pimbleton developers at %1</source>
        <translation>Per altro aiuto, scrivi agli sviluppatori di Pimbleton a %1</translation>
    </message>
    <message>
        <source>How does Pimble get through his first hours?</source>
        <translation>Come fa Pimble a superare le prime ore?</translation>
    </message>
</context>
<context>
    <name>frmHome</name>
    <message>
        <source> Welcome HOME Pimble</source>
        <translation> Bentornato a CASA, Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s home</source>
        <translation>La casa di Pimble</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Home. Please keep it clean and tidy...and pay the rent each week!</source>
        <translation>Benvenuto nella casa di Pimble. Tienila pulita e in ordine... e paga l’affitto ogni settimana!</translation>
    </message>
    <message>
        <source>Weekly Rent: $</source>
        <translation>Affitto settimanale:</translation>
    </message>
    <message>
        <source>Weekly rent: $%1</source>
        <translation>Affitto settimanale: %1</translation>
    </message>
    <message>
        <source>Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, interest will accumulate and we will be forced to take your belongings.</source>
        <translation>L’affitto va pagato ogni settimana, in contanti, alla LOCAL BANK. Se non paghi, gli interessi si accumulano e saremo costretti a prendere le tue cose.</translation>
    </message>
    <message>
        <source>Cleaning Solution</source>
        <translation>Detersivo</translation>
    </message>
    <message numerus="yes">
        <source>bottles.</source>
        <translation>
            <numerusform>flacone.</numerusform>
            <numerusform>flaconi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaning solution: %1 bottles</source>
        <translation>
            <numerusform>Detersivo: %1 flacone</numerusform>
            <numerusform>Detersivo: %1 flaconi</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanliness:</source>
        <translation>Pulizia:</translation>
    </message>
    <message>
        <source>Cleanliness: %1%</source>
        <translation>Pulizia: %1%</translation>
    </message>
    <message>
        <source>Cleaning solution</source>
        <translation>Detersivo</translation>
    </message>
    <message>
        <source>CLEAN</source>
        <translation>PULISCI</translation>
    </message>
    <message>
        <source>Clean the home with a bottle of solution (2 hours)</source>
        <translation>Pulisci la casa con un flacone di detersivo (2 ore)</translation>
    </message>
    <message>
        <source>Cleaning service</source>
        <translation>Servizio di pulizia</translation>
    </message>
    <message>
        <source>USE CLEANING SERVICE</source>
        <translation>USA SERVIZIO PULIZIE</translation>
    </message>
    <message>
        <source>Have the cleaning service you ordered clean the home</source>
        <translation>Fai pulire la casa dal servizio di pulizia che hai ordinato</translation>
    </message>
    <message>
        <source>R&amp;elax</source>
        <translation>&amp;Rilassati</translation>
    </message>
    <message>
        <source>Put the feet up for 2 hours</source>
        <translation>Stenditi e riposa per 2 ore</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source> Information...</source>
        <translation> Informazioni...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This information does not affect the game in any way and is provided purely as a guide to your success.</source>
        <translation>Queste informazioni non influiscono sul gioco in nessun modo: servono solo come guida al tuo successo.</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Points are determined by time, happiness etc.</source>
        <translation>I punti dipendono dal tempo, dalla felicità ecc.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation>Tempo di gioco:</translation>
    </message>
    <message>
        <source>Time the current game has been open (seconds).</source>
        <translation>Da quanto tempo è aperta questa partita (secondi).</translation>
    </message>
    <message numerus="yes">
        <source>Playing time: %1 seconds</source>
        <translation>
            <numerusform>Tempo di gioco: %1 secondo</numerusform>
            <numerusform>Tempo di gioco: %1 secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Voto:</translation>
    </message>
    <message>
        <source>The rating Pimble has given you (1-10).</source>
        <translation>Il voto che Pimble ti ha dato (1-10).</translation>
    </message>
    <message>
        <source>Rating: %1</source>
        <translation>Voto: %1</translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation>Completamento:</translation>
    </message>
    <message>
        <source>You need 100% to finish the game.</source>
        <translation>Ti serve il 100% per finire il gioco.</translation>
    </message>
    <message>
        <source>Percent complete: %1%</source>
        <translation>Completamento: %1%</translation>
    </message>
    <message>
        <source>Open Times:</source>
        <translation>Avvii:</translation>
    </message>
    <message>
        <source>How many times you have run Pimbleton</source>
        <translation>Quante volte hai avviato Pimbleton</translation>
    </message>
    <message>
        <source>Open times: %1</source>
        <translation>Avvii: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pimbleton - made with care by the Pimbleton developers</source>
        <translation>Pimbleton - fatto con cura dagli sviluppatori di Pimbleton</translation>
    </message>
    <message>
        <source>Double-click to meet the makers</source>
        <translation>Doppio clic per conoscere gli autori</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New/Reset Game</source>
        <translation>&amp;Nuova partita/Azzera</translation>
    </message>
    <message>
        <source>&amp;Game Information</source>
        <translation>&amp;Informazioni sulla partita</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Options / Settings</source>
        <translation>&amp;Opzioni / Impostazioni</translation>
    </message>
    <message>
        <source>E&amp;xit Pimbleton</source>
        <translation>&amp;Esci da Pimbleton</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Azioni</translation>
    </message>
    <message>
        <source>&amp;Talk to other Pimble</source>
        <translation>&amp;Parla con un altro Pimble</translation>
    </message>
    <message>
        <source>T&amp;own Map</source>
        <translation>&amp;Mappa della città</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>Torna a &amp;casa</translation>
    </message>
    <message>
        <source>&amp;Play with Pimble</source>
        <translation>&amp;Gioca con Pimble</translation>
    </message>
    <message>
        <source>Pimble &amp;Statistics</source>
        <translation>&amp;Statistiche di Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary...</source>
        <translation>&amp;Diario di Pimble...</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Livello di difficoltà</translation>
    </message>
    <message>
        <source>&amp;Easy (Normal Mode)</source>
        <translation>&amp;Facile (modalità normale)</translation>
    </message>
    <message>
        <source>&amp;Hard (Advanced Mode)</source>
        <translation>&amp;Difficile (modalità avanzata)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Help with Pimble</source>
        <translation>&amp;Guida di Pimble</translation>
    </message>
    <message>
        <source>Pimbleton on the &amp;Web</source>
        <translation>Pimbleton sul &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Pimbleton</source>
        <translation>&amp;Informazioni su Pimbleton</translation>
    </message>
    <message>
        <source>The sun</source>
        <translation>Il sole</translation>
    </message>
    <message>
        <source>A cloud</source>
        <translation>Una nuvola</translation>
    </message>
    <message>
        <source>Pimble&apos;s house</source>
        <translation>La casa di Pimble</translation>
    </message>
    <message>
        <source>A flower</source>
        <translation>Un fiore</translation>
    </message>
    <message>
        <source>A mushroom</source>
        <translation>Un fungo</translation>
    </message>
    <message>
        <source>A herb</source>
        <translation>Un’erbetta</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Dormi</translation>
    </message>
    <message>
        <source>Put Pimble to bed once his day is over</source>
        <translation>Metti a letto Pimble quando la sua giornata è finita</translation>
    </message>
    <message>
        <source>Eat</source>
        <translation>Mangia</translation>
    </message>
    <message>
        <source>Give Pimble a meal when he is hungry</source>
        <translation>Dai da mangiare a Pimble quando ha fame</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Parla</translation>
    </message>
    <message>
        <source>Talk to another Pimble over the network</source>
        <translation>Parla con un altro Pimble in rete</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Go to the Town Centre</source>
        <translation>Vai al centro città</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Play with Pimble</source>
        <translation>Gioca con Pimble</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Restano:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>ora</numerusform>
            <numerusform>ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Tempo rimasto: %1 ora</numerusform>
            <numerusform>Tempo rimasto: %1 ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Giorni:</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Giorni: %1</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Cibo:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>porzione.</numerusform>
            <numerusform>porzioni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Cibo: %1 porzione</numerusform>
            <numerusform>Cibo: %1 porzioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Soldi:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Soldi: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Felicità:</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Felicità: %1%</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Lavoro:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>No current messages.</source>
        <translation>Nessun messaggio.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Lavoro: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>You have another copy of Pimbleton running at the same time, this copy will automatically close.</source>
        <translation>C’è un’altra copia di Pimbleton aperta nello stesso momento: questa copia si chiuderà da sola.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Grazie per aver usato Pimbleton!</translation>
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
        <translation>Pimbleton è fatto dagli sviluppatori di Pimbleton, un piccolo gruppo di persone che scrive giochi liberi per divertimento. Speriamo che Pimble ti porti tanta gioia quanta ne porta a noi.

Notizie e aggiornamenti:
%1

Scrivici a:
%2</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Thanks for playing Pimbleton</source>
        <translation>Grazie per giocare a Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Pimbleton Options</source>
        <translation> Opzioni di Pimbleton</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>These settings should only be modified by an adult, for further information... please see Pimble Help or contact the Pimbleton developers.</source>
        <translation>Solo un adulto dovrebbe cambiare queste impostazioni. Per saperne di più... leggi la Guida di Pimble o scrivi agli sviluppatori di Pimbleton.</translation>
    </message>
    <message>
        <source>Window Location</source>
        <translation>Posizione della finestra</translation>
    </message>
    <message>
        <source>The main window keeps its location on the desktop when you close it.</source>
        <translation>La finestra principale mantiene la sua posizione sul desktop quando la chiudi.</translation>
    </message>
    <message>
        <source>RESET TO CENTER</source>
        <translation>CENTRA</translation>
    </message>
    <message>
        <source>Move the main window to the centre of the screen</source>
        <translation>Sposta la finestra principale al centro dello schermo</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Titolo della finestra</translation>
    </message>
    <message>
        <source>You can rename the main window with a personal name if you wish. Try &quot;Sam&apos;s Pimble&quot;.</source>
        <translation>Se vuoi, puoi dare alla finestra principale un nome personale. Prova «Il Pimble di Sam».</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>Give the main window this title</source>
        <translation>Dai questo titolo alla finestra principale</translation>
    </message>
    <message>
        <source>The main window now reads... &apos;%1&apos;.</source>
        <translation>Ora la finestra principale si chiama... «%1».</translation>
    </message>
    <message>
        <source>The main window has been reset to Center Screen.</source>
        <translation>La finestra principale è stata rimessa al centro dello schermo.</translation>
    </message>
</context>
<context>
    <name>frmPlay</name>
    <message>
        <source>It is most probable</source>
        <translation>È molto probabile</translation>
    </message>
    <message>
        <source>Definately not.</source>
        <translation>Assolutamente no.</translation>
    </message>
    <message>
        <source>Yes, it is most certain.</source>
        <translation>Sì, è certissimo.</translation>
    </message>
    <message>
        <source>It is not possible.</source>
        <translation>Non è possibile.</translation>
    </message>
    <message>
        <source>I am uncertain of the question.</source>
        <translation>Non ho capito bene la domanda.</translation>
    </message>
    <message>
        <source>I am not sure of the answer.</source>
        <translation>Non sono sicuro della risposta.</translation>
    </message>
    <message>
        <source> Pimble Playtime!</source>
        <translation> Si gioca con Pimble!</translation>
    </message>
    <message>
        <source>Magic 8 Ball</source>
        <translation>Palla 8 magica</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Domanda:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Risposta:</translation>
    </message>
    <message>
        <source>Please ask the Magic 8 Ball a question.</source>
        <translation>Fai una domanda alla Palla 8 magica.</translation>
    </message>
    <message>
        <source>Ask the Magic 8 Ball</source>
        <translation>Chiedi alla Palla 8 magica</translation>
    </message>
    <message>
        <source>Egg Ball</source>
        <translation>Lancio dell’uovo</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Uovo</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <translation>Angolo in gradi</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>Velocità in metri al secondo</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation>&amp;Lancia!</translation>
    </message>
    <message>
        <source>The aim of Egg Ball is to get the Egg over the line. To change the Angle and Speed click and hold your mouse button on the Angle or Speed button. When you are ready, click Launch.</source>
        <translation>Lo scopo del Lancio dell’uovo è far passare l’uovo oltre la linea. Per cambiare Angolo e Velocità tieni premuto il tasto del mouse sul pulsante Angolo o Velocità. Quando sei pronto, clicca su Lancia.</translation>
    </message>
    <message>
        <source>You need to ask me a question!</source>
        <translation>Devi farmi una domanda!</translation>
    </message>
    <message>
        <source>You just asked that question!</source>
        <translation>Mi hai appena fatto questa domanda!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Ce l’hai fatta!</translation>
    </message>
    <message>
        <source>You didn&apos;t make it!</source>
        <translation>Non ce l’hai fatta!</translation>
    </message>
</context>
<context>
    <name>frmReset</name>
    <message>
        <source> Reset Pimble?</source>
        <translation> Azzerare Pimble?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Are you sure you wish to reset Pimbleton?</source>
        <translation>Vuoi davvero azzerare Pimbleton?</translation>
    </message>
    <message>
        <source>By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank Account etc.</source>
        <translation>Se azzeri Pimbleton perderai tutti i dati salvati: lavoro, soldi, conto in banca ecc.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Pimble will now end...when you open Pimble again it will be reset.</source>
        <translation>Ora Pimble si chiuderà... quando riaprirai Pimble, sarà azzerato.</translation>
    </message>
</context>
<context>
    <name>frmRob</name>
    <message>
        <source> Oh No!   You&apos;ve been robbed!</source>
        <translation> Oh no!   Ti hanno derubato!</translation>
    </message>
    <message>
        <source>A thief</source>
        <translation>Un ladro</translation>
    </message>
    <message>
        <source>A thief stole your wallet!</source>
        <translation>Ti hanno rubato il portafoglio!</translation>
    </message>
    <message>
        <source>It&apos;s a good idea to keep your money in your bank account so it is safe. Too bad!</source>
        <translation>È meglio tenere i soldi sul conto in banca, così sono al sicuro. Peccato!</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>OFFICIAL RELEASE 2 - July 17th 1999</source>
        <translation>VERSIONE UFFICIALE 2 - 17 luglio 1999</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Installa il font TAHOMA per usare Pimbleton</translation>
    </message>
    <message>
        <source>Made by the Pimbleton developers</source>
        <translation>Fatto dagli sviluppatori di Pimbleton</translation>
    </message>
    <message>
        <source>Free software, written in C++ with Qt</source>
        <translation>Software libero, scritto in C++ con Qt</translation>
    </message>
    <message>
        <source>Click anywhere to begin</source>
        <translation>Clicca dove vuoi per iniziare</translation>
    </message>
    <message>
        <source>Start Pimbleton</source>
        <translation>Avvia Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Time Left:</source>
        <translation>Tempo rimasto:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>ora</numerusform>
            <numerusform>ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours remaining in the current day.</source>
        <translation>Ore rimaste nella giornata.</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Tempo rimasto: %1 ora</numerusform>
            <numerusform>Tempo rimasto: %1 ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Giorni:</translation>
    </message>
    <message>
        <source>Days passed since you began playing.</source>
        <translation>Giorni passati da quando hai iniziato a giocare.</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Giorni: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Felicità:</translation>
    </message>
    <message>
        <source>Level of happiness.</source>
        <translation>Livello di felicità.</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Felicità: %1%</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Cibo:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>porzione.</numerusform>
            <numerusform>porzioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of food you have left.</source>
        <translation>Quanto cibo ti è rimasto.</translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Cibo: %1 porzione</numerusform>
            <numerusform>Cibo: %1 porzioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Lavoro:</translation>
    </message>
    <message>
        <source>Your current job description.</source>
        <translation>Il tuo lavoro attuale.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Lavoro: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Good, Unhappy or other.</source>
        <translation>Bene, Infelice o altro.</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Soldi:</translation>
    </message>
    <message>
        <source>The amount of money you have to spend.</source>
        <translation>I soldi che hai da spendere.</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Soldi: %1</translation>
    </message>
    <message>
        <source>Bank Account: $</source>
        <translation>Conto in banca:</translation>
    </message>
    <message>
        <source>The amount of money in your Bank Account.</source>
        <translation>I soldi sul tuo conto in banca.</translation>
    </message>
    <message>
        <source>Bank account: $%1</source>
        <translation>Conto in banca: %1</translation>
    </message>
    <message>
        <source>Loans:</source>
        <translation>Prestiti:</translation>
    </message>
    <message>
        <source>Number of Loans. Maximum being 5.</source>
        <translation>Numero di prestiti. Al massimo 5.</translation>
    </message>
    <message>
        <source>Loans: %1</source>
        <translation>Prestiti: %1</translation>
    </message>
    <message>
        <source>Amount Owing: $</source>
        <translation>Debito:</translation>
    </message>
    <message>
        <source>The amount owing to the bank including interest.</source>
        <translation>Quanto devi alla banca, interessi compresi.</translation>
    </message>
    <message>
        <source>Amount owing: $%1</source>
        <translation>Debito: %1</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Affitto dovuto:</translation>
    </message>
    <message>
        <source>Amount of interest owing.</source>
        <translation>Interessi dovuti.</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Affitto dovuto: %1</translation>
    </message>
    <message>
        <source>Rent per week $</source>
        <translation>Affitto a settimana:</translation>
    </message>
    <message>
        <source>Amount of rent payable each week.</source>
        <translation>Affitto da pagare ogni settimana.</translation>
    </message>
    <message>
        <source>Rent per week: $%1</source>
        <translation>Affitto a settimana: %1</translation>
    </message>
    <message>
        <source> Pimble Statistics</source>
        <translation> Statistiche di Pimble</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Complete Pimble Statistics</source>
        <translation>Tutte le statistiche di Pimble</translation>
    </message>
</context>
<context>
    <name>frmTalk</name>
    <message>
        <source> Pimble Communication</source>
        <translation> Comunicazioni di Pimble</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Communication Centre</source>
        <translation>Benvenuto al centro comunicazioni di Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer</source>
        <translation>Il computer di Pimble</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Other ID:</source>
        <translation>ID dell’altro:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connetti</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>Status / Information</source>
        <translation>Stato / Informazioni</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>NOT CONNECTED</source>
        <translation>NON CONNESSO</translation>
    </message>
    <message>
        <source>CONNECTED!</source>
        <translation>CONNESSO!</translation>
    </message>
    <message>
        <source>Pimble&apos;s ID:</source>
        <translation>ID di Pimble:</translation>
    </message>
    <message>
        <source>Messages Sent:</source>
        <translation>Messaggi inviati:</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Type your message in here</source>
        <translation>Scrivi qui il tuo messaggio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>You need to enter your name!</source>
        <translation>Devi inserire il tuo nome!</translation>
    </message>
    <message>
        <source>You need to enter the other person&apos;s ID number!</source>
        <translation>Devi inserire il numero ID dell’altra persona!</translation>
    </message>
    <message>
        <source>You are not connected!</source>
        <translation>Non sei connesso!</translation>
    </message>
    <message>
        <source>Pimble couldn&apos;t send that to the other computer. Check the other ID and the network, then try again.</source>
        <translation>Pimble non è riuscito a inviarlo all’altro computer. Controlla l’altro ID e la rete, poi riprova.</translation>
    </message>
    <message>
        <source>Pimble can&apos;t find the computer called &quot;%1&quot;. Check the other ID and try again.</source>
        <translation>Pimble non trova il computer chiamato «%1». Controlla l’altro ID e riprova.</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer has received an unknown error!</source>
        <translation>Il computer di Pimble ha ricevuto un errore sconosciuto!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>NO CONNECTION</source>
        <translation>NESSUNA CONNESSIONE</translation>
    </message>
</context>
<context>
    <name>frmWOW</name>
    <message>
        <source> Congratulations!</source>
        <translation> Congratulazioni!</translation>
    </message>
    <message>
        <source>A trophy</source>
        <translation>Un trofeo</translation>
    </message>
    <message>
        <source>You have been working at the CIRCUS for a very long time! Please accept an award from us for your service.</source>
        <translation>Lavori al CIRCUS da moltissimo tempo! Accetta un premio da parte nostra per il tuo servizio.</translation>
    </message>
    <message>
        <source>$5000 GIFT!</source>
        <translation>REGALO DI 5000&#xa0;$!</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Soldi:</translation>
    </message>
</context>
<context>
    <name>frmWeb</name>
    <message>
        <source>The website</source>
        <translation>Il sito web</translation>
    </message>
    <message>
        <source>You can always get updates from our Website, up-to-date information on our products and services, and information on new products. The address is below...</source>
        <translation>Sul nostro sito web trovi sempre gli aggiornamenti, le ultime informazioni sui nostri prodotti e servizi e le novità. L’indirizzo è qui sotto...</translation>
    </message>
    <message>
        <source>Website address</source>
        <translation>Indirizzo del sito web</translation>
    </message>
    <message>
        <source>If that address cannot be reached, the same pages are kept at:
%1</source>
        <translation>Se quell’indirizzo non risponde, le stesse pagine si trovano su:
%1</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>1. Get a job: press Map, go to EZI CLEANING SERVICE and click &apos;Interview&apos;. Each click on &apos;Work&apos; earns an hour&apos;s wage.</source>
        <translation>1. Trova un lavoro: premi Mappa, vai da EZI CLEANING SERVICE e clicca «Colloquio». Ogni clic su «Lavora» ti fa guadagnare la paga di un’ora.</translation>
    </message>
    <message>
        <source>2. Buy groceries at the LOCAL STORE before Pimble gets hungry, then press Eat.</source>
        <translation>2. Fai la spesa al LOCAL STORE prima che Pimble abbia fame, poi premi Mangia.</translation>
    </message>
    <message>
        <source>3. Short of money? The LOCAL BANK lends you $1000.</source>
        <translation>3. Sei a corto di soldi? La LOCAL BANK ti presta 1000&#xa0;$.</translation>
    </message>
    <message>
        <source> Welcome to Pimbleton</source>
        <translation> Benvenuto a Pimbleton</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Welcome! Pimble starts with no money, and he gets hungry within a few minutes.</source>
        <translation>Benvenuto! Pimble parte senza soldi e nel giro di pochi minuti gli viene fame.</translation>
    </message>
    <message>
        <source>&amp;Let&apos;s go!</source>
        <translation>&amp;Andiamo!</translation>
    </message>
</context>
<context>
    <name>frmWork</name>
    <message>
        <source> Welcome to the Town Centre</source>
        <translation> Benvenuto in centro città</translation>
    </message>
    <message>
        <source>Circus face</source>
        <translation>Faccia del circo</translation>
    </message>
    <message>
        <source>Banknote</source>
        <translation>Banconota</translation>
    </message>
    <message>
        <source>Factory building</source>
        <translation>Edificio della fabbrica</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Red building</source>
        <translation>Edificio rosso</translation>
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
        <translation>Borsa della spesa</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Albero</translation>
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
        <translation>Scegli un posto da visitare.</translation>
    </message>
    <message>
        <source>The lake is not available to the public at the moment.</source>
        <translation>Al momento il lago non è aperto al pubblico.</translation>
    </message>
    <message>
        <source>&amp;Return..</source>
        <translation>&amp;Indietro..</translation>
    </message>
    <message>
        <source>No time left to go for a new job!</source>
        <translation>Non c’è più tempo per cercare un nuovo lavoro!</translation>
    </message>
</context>
<context>
    <name>frmYear</name>
    <message>
        <source> One year milestone...</source>
        <translation> Già un anno...</translation>
    </message>
    <message>
        <source>A gift</source>
        <translation>Un regalo</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>Congratulations on your one year milestone! I hope you will continue to make Pimble&apos;s life happy!</source>
        <translation>Congratulazioni per il tuo primo anno! Spero che continuerai a rendere felice la vita di Pimble!</translation>
    </message>
    <message>
        <source>Please accept a gift of $5000 from your next door neighbour for being such a good friend!</source>
        <translation>Accetta un regalo di 5000&#xa0;$ dal tuo vicino di casa per essere un così buon amico!</translation>
    </message>
</context>
</TS>
