<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Bank</name>
    <message>
        <source>Please type the amount as a number of dollars, such as %1, using only the digits 0 to 9 and at most one decimal point.</source>
        <translation>Tape le montant en dollars, par exemple %1, avec seulement les chiffres 0 à 9 et au plus une virgule (ou un point) pour les centimes.</translation>
    </message>
    <message>
        <source>You cannot pay a negative amount. Please type how many dollars you would like to pay.</source>
        <translation>Tu ne peux pas payer un montant négatif. Tape combien de dollars tu veux payer.</translation>
    </message>
    <message>
        <source>You do not have that much money!</source>
        <translation>Tu n’as pas autant d’argent&#xa0;!</translation>
    </message>
    <message>
        <source>You only have $%1 in your %2!</source>
        <translation>Tu ne dois que %1&#xa0;$ sur ton %2&#xa0;!</translation>
    </message>
    <message>
        <source>You do not have $100 to deposit!</source>
        <translation>Tu n’as pas 100&#xa0;$ à déposer&#xa0;!</translation>
    </message>
    <message>
        <source>Pimble deposited $100.</source>
        <translation>Pimble a déposé 100&#xa0;$.</translation>
    </message>
    <message>
        <source>You do not have $100 in your account sir.</source>
        <translation>Tu n’as pas 100&#xa0;$ sur ton compte.</translation>
    </message>
    <message>
        <source>Pimble withdrew $100.</source>
        <translation>Pimble a retiré 100&#xa0;$.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of loans, you cannot borrow any more money.</source>
        <translation>Tu as déjà le nombre maximum de prêts, tu ne peux plus emprunter d’argent.</translation>
    </message>
    <message>
        <source>Your loan has been accepted. Total amount payable $%1</source>
        <translation>Ton prêt est accepté. Montant total à rembourser&#xa0;: %1&#xa0;$</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 loans. You owe $%2. Interest is calculated when you sleep.</source>
        <translation>
            <numerusform>Tu as %1 prêt. Tu dois %2&#xa0;$. Les intérêts sont calculés quand tu dors.</numerusform>
            <numerusform>Tu as %1 prêts. Tu dois %2&#xa0;$. Les intérêts sont calculés quand tu dors.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have any loans at the moment.</source>
        <translation>Tu n’as aucun prêt en ce moment.</translation>
    </message>
    <message>
        <source>How much would you like to pay off your loan?</source>
        <translation>Combien veux-tu rembourser sur ton prêt&#xa0;?</translation>
    </message>
    <message>
        <source>Pay money off loan...</source>
        <translation>Rembourser le prêt...</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>Your loan has been finalised...thankyou for using the LOCAL BANK!</source>
        <translation>Ton prêt est remboursé... merci d’avoir choisi la LOCAL BANK&#xa0;!</translation>
    </message>
    <message>
        <source>You now have $%1 left to pay off</source>
        <translation>Il te reste %1&#xa0;$ à rembourser</translation>
    </message>
    <message>
        <source>You do not owe any rent at the moment!</source>
        <translation>Tu ne dois pas de loyer en ce moment&#xa0;!</translation>
    </message>
    <message>
        <source>How much would you like to pay off your rent account?</source>
        <translation>Combien veux-tu verser sur ton compte de loyer&#xa0;?</translation>
    </message>
    <message>
        <source>Pay money into rent account...</source>
        <translation>Verser sur le compte de loyer...</translation>
    </message>
    <message>
        <source>rent account</source>
        <translation>compte de loyer</translation>
    </message>
    <message>
        <source>Your rent is now paid in full. Thankyou!</source>
        <translation>Ton loyer est entièrement payé. Merci&#xa0;!</translation>
    </message>
    <message>
        <source>You now have $%1 owing in your rent account.</source>
        <translation>Tu dois encore %1&#xa0;$ sur ton compte de loyer.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>&amp;Return...</source>
        <translation>&amp;Retour...</translation>
    </message>
</context>
<context>
    <name>DesktopNotices</name>
    <message>
        <source>Give him a meal, or the game ends.</source>
        <translation>Donne-lui un repas, sinon la partie se termine.</translation>
    </message>
    <message>
        <source>Cheer him up, or the game ends.</source>
        <translation>Remonte-lui le moral, sinon la partie se termine.</translation>
    </message>
    <message>
        <source>Clean his home, or the game ends.</source>
        <translation>Nettoie sa maison, sinon la partie se termine.</translation>
    </message>
    <message>
        <source>Show Pimble</source>
        <translation>Voir Pimble</translation>
    </message>
    <message>
        <source>Pay it at the LOCAL BANK before the next rent falls due.</source>
        <translation>Paie-le à la LOCAL BANK avant l’échéance du loyer suivant.</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Still playing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Went hungry</source>
        <translation>Mort de faim</translation>
    </message>
    <message>
        <source>Too unhappy</source>
        <translation>Trop triste</translation>
    </message>
    <message>
        <source>Home too dirty</source>
        <translation>Maison trop sale</translation>
    </message>
    <message>
        <source>Evicted for rent</source>
        <translation>Expulsé pour le loyer</translation>
    </message>
    <message>
        <source>Seized by the bank</source>
        <translation>Saisie par la banque</translation>
    </message>
    <message>
        <source>Ran out of cash</source>
        <translation>Plus d’argent liquide</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisée</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>son dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary was damaged. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Le journal de Pimble était abîmé. Il a été mis de côté sous le nom %1, et un nouveau journal commence aujourd’hui.</translation>
    </message>
    <message>
        <source>the file %1 was written by a newer Pimbleton</source>
        <translation>le fichier %1 a été écrit par un Pimbleton plus récent</translation>
    </message>
    <message>
        <source>the file %1 is read-only and of an older kind</source>
        <translation>le fichier %1 est en lecture seule et d’un type plus ancien</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary cannot keep the story of this game: %1. You can go on playing; the diary misses what happens until it can be written again.</source>
        <translation>Le journal de Pimble ne peut pas garder l’histoire de cette partie&#xa0;: %1. Tu peux continuer à jouer&#xa0;; le journal manquera ce qui se passe jusqu’à ce qu’il puisse de nouveau être écrit.</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>le fichier %1 est en lecture seule</translation>
    </message>
    <message>
        <source>the file %1 cannot be used and cannot be put aside</source>
        <translation>le fichier %1 ne peut ni servir ni être mis de côté</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary could not be written the way Pimbleton keeps it. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Le journal de Pimble ne pouvait pas être écrit comme Pimbleton le tient. Il a été mis de côté sous le nom %1, et un nouveau journal commence aujourd’hui.</translation>
    </message>
    <message>
        <source>another program is using the file %1</source>
        <translation>un autre programme utilise le fichier %1</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <translation>le disque qui contient %1 est plein</translation>
    </message>
    <message>
        <source>the file %1 may not be written</source>
        <translation>le fichier %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the file %1 is damaged</source>
        <translation>le fichier %1 est abîmé</translation>
    </message>
    <message>
        <source>the file %1 is not laid out as Pimbleton keeps it</source>
        <translation>le fichier %1 n’est pas organisé comme Pimbleton le tient</translation>
    </message>
    <message>
        <source>the file %1 cannot be read or written</source>
        <translation>le fichier %1 ne peut être ni lu ni écrit</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Illisible</translation>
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
        <translation>Jours</translation>
    </message>
    <message>
        <source>Best job</source>
        <translation>Meilleur poste</translation>
    </message>
    <message>
        <source>Done %</source>
        <translation>Progression %</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Comment ça a fini</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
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
        <translation>Il ne reste plus de temps pour un entretien&#xa0;!</translation>
    </message>
    <message>
        <source>I&apos;m sorry but your not suitable for this position!</source>
        <translation>Désolé, mais tu ne conviens pas pour ce poste&#xa0;!</translation>
    </message>
    <message>
        <source>There is no time left to work!</source>
        <translation>Il ne reste plus de temps pour travailler&#xa0;!</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Pimbleton cannot save your game: the file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Check that the file and its folder may be written to.</source>
        <translation>Pimbleton ne peut pas enregistrer ta partie&#xa0;: le fichier %1 ne peut pas être écrit. Tu peux continuer à jouer, mais ce qui se passe à partir de maintenant risque d’être perdu quand Pimbleton se fermera. Vérifie que le fichier et son dossier sont accessibles en écriture.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Merci d’avoir utilisé Pimbleton&#xa0;!</translation>
    </message>
    <message>
        <source>Pimbleton cannot save your game: the disk is full. The file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Make room on the disk: Pimbleton keeps trying to save.</source>
        <translation>Pimbleton ne peut pas enregistrer ta partie&#xa0;: le disque est plein. Le fichier %1 ne peut pas être écrit. Tu peux continuer à jouer, mais ce qui se passe à partir de maintenant risque d’être perdu quand Pimbleton se fermera. Libère de la place sur le disque&#xa0;: Pimbleton continue d’essayer d’enregistrer.</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>Pimble is hungry!</source>
        <translation>Pimble a faim&#xa0;!</translation>
    </message>
    <message>
        <source>Pimble is unhappy!</source>
        <translation>Pimble est triste&#xa0;!</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty!</source>
        <translation>La maison de Pimble est sale&#xa0;!</translation>
    </message>
    <message>
        <source>Hard mode selected.</source>
        <translation>Mode difficile choisi.</translation>
    </message>
    <message>
        <source>Easy mode selected.</source>
        <translation>Mode facile choisi.</translation>
    </message>
    <message>
        <source>The rent is due.</source>
        <translation>Le loyer est à payer.</translation>
    </message>
    <message>
        <source>Your rent is now due...please visit the bank and pay.</source>
        <translation>Ton loyer est à payer... va à la banque pour le régler.</translation>
    </message>
    <message>
        <source>Im not hungry at the moment.</source>
        <translation>Je n’ai pas faim pour le moment.</translation>
    </message>
    <message>
        <source>You do not have any food! Please visit the LOCAL STORE and buy some.</source>
        <translation>Tu n’as rien à manger&#xa0;! Va en acheter au LOCAL STORE.</translation>
    </message>
    <message>
        <source>MMM Yum! Thankyou!</source>
        <translation>MMM, miam&#xa0;! Merci&#xa0;!</translation>
    </message>
    <message>
        <source>It&apos;s not time for me to sleep yet!</source>
        <translation>Ce n’est pas encore l’heure de dormir&#xa0;!</translation>
    </message>
    <message>
        <source>Pimble doesn&apos;t have a computer, so he can&apos;t talk.</source>
        <translation>Pimble n’a pas d’ordinateur, alors il ne peut pas discuter.</translation>
    </message>
    <message>
        <source>You have not paid your rent so you have been kicked out of your home.</source>
        <translation>Tu n’as pas payé ton loyer, alors tu as été mis à la porte.</translation>
    </message>
    <message>
        <source>You have not finalised your loan so the bank has taken everything you own.</source>
        <translation>Tu n’as pas remboursé ton prêt, alors la banque a pris tout ce que tu avais.</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>autre chose qu’un fichier se trouve à sa place</translation>
    </message>
    <message>
        <source>Pimbleton is not allowed to read it</source>
        <translation>Pimbleton n’a pas le droit de le lire</translation>
    </message>
    <message>
        <source>the disk could not read it</source>
        <translation>le disque n’a pas pu le lire</translation>
    </message>
    <message>
        <source>Pimbleton cannot read your saved game in the file %1: %2.

Nothing has been changed: Pimbleton leaves the file as it is and will now close. Once the file can be read again, Pimble carries on where he was. To begin a new game instead, move the file away.</source>
        <translation>Pimbleton ne peut pas lire ta partie enregistrée dans le fichier %1&#xa0;: %2.

Rien n’a été modifié&#xa0;: Pimbleton laisse le fichier tel quel et va maintenant se fermer. Dès que le fichier pourra être lu de nouveau, Pimble reprendra là où il en était. Pour commencer une nouvelle partie à la place, déplace le fichier ailleurs.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>You don&apos;t have time left to clean!</source>
        <translation>Tu n’as plus le temps de nettoyer&#xa0;!</translation>
    </message>
    <message>
        <source>You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.</source>
        <translation>Tu n’as pas de produit ménager, va en acheter chez EZI CLEANING SERVICE.</translation>
    </message>
    <message>
        <source>Wow! What a difference a little cleaning solution does!</source>
        <translation>Waouh&#xa0;! Un peu de produit ménager, et quelle différence&#xa0;!</translation>
    </message>
    <message>
        <source>You haven&apos;t ordered the cleaning service, please visit EZI CLEANING SERVICE.</source>
        <translation>Tu n’as pas commandé le service de ménage, va chez EZI CLEANING SERVICE.</translation>
    </message>
    <message>
        <source>Wow! They did a fantastic job!</source>
        <translation>Waouh&#xa0;! Ils ont fait un travail fantastique&#xa0;!</translation>
    </message>
    <message>
        <source>You don&apos;t have time to relax!</source>
        <translation>Tu n’as pas le temps de te détendre&#xa0;!</translation>
    </message>
    <message>
        <source>Ahhhh....that&apos;s much better</source>
        <translation>Ahhhh.... ça va beaucoup mieux</translation>
    </message>
</context>
<context>
    <name>JobLadder</name>
    <message>
        <source>Cleaner</source>
        <translation>Agent d’entretien</translation>
    </message>
    <message>
        <source>Register Operator</source>
        <translation>Caissier</translation>
    </message>
    <message>
        <source>Line Supervisor</source>
        <translation>Chef d’équipe</translation>
    </message>
    <message>
        <source>Assistant Manager</source>
        <translation>Directeur adjoint</translation>
    </message>
    <message>
        <source>Bank Manager</source>
        <translation>Directeur de banque</translation>
    </message>
    <message>
        <source>Professional Performer</source>
        <translation>Artiste de cirque</translation>
    </message>
    <message>
        <source>Congratulations! You got the Job! We pay $%1 per hour.</source>
        <translation>Félicitations&#xa0;! Tu as le poste&#xa0;! Nous payons %1&#xa0;$ de l’heure.</translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation>SANS EMPLOI</translation>
    </message>
</context>
<context>
    <name>Mood</name>
    <message>
        <source>Pimble is very hungry</source>
        <translation>Pimble a très faim</translation>
    </message>
    <message>
        <source>Pimble is hungry</source>
        <translation>Pimble a faim</translation>
    </message>
    <message>
        <source>Pimble is very unhappy</source>
        <translation>Pimble est très triste</translation>
    </message>
    <message>
        <source>Pimble is unhappy</source>
        <translation>Pimble est triste</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is very dirty</source>
        <translation>La maison de Pimble est très sale</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty</source>
        <translation>La maison de Pimble est sale</translation>
    </message>
    <message>
        <source>Pimble is tired</source>
        <translation>Pimble est fatigué</translation>
    </message>
    <message>
        <source>Pimble is delighted</source>
        <translation>Pimble est ravi</translation>
    </message>
    <message>
        <source>Pimble is content</source>
        <translation>Pimble est content</translation>
    </message>
    <message>
        <source>%1 - 1 second left</source>
        <translation>%1 - encore 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %2 seconds left</source>
        <translation>
            <numerusform>%1 - encore %2 seconde</numerusform>
            <numerusform>%1 - encore %2 secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PauseWindow</name>
    <message>
        <source> Paused</source>
        <translation> En pause</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Pimble is waiting for you</source>
        <translation>Pimble t’attend</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Continuer</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Pimble now has a computer! You can communicate with your friends!</source>
        <translation>Pimble a maintenant un ordinateur&#xa0;! Tu peux parler avec tes amis&#xa0;!</translation>
    </message>
    <message>
        <source>You already have a computer Pimble!</source>
        <translation>Tu as déjà un ordinateur, Pimble&#xa0;!</translation>
    </message>
    <message>
        <source>Fridge</source>
        <translation>Frigo</translation>
    </message>
    <message>
        <source>Pimble now has a fridge! You can store food safely in there.</source>
        <translation>Pimble a maintenant un frigo&#xa0;! Les vivres s’y gardent bien.</translation>
    </message>
    <message>
        <source>You already have a fridge Pimble!</source>
        <translation>Tu as déjà un frigo, Pimble&#xa0;!</translation>
    </message>
    <message>
        <source>Washing Machine</source>
        <translation>Lave-linge</translation>
    </message>
    <message>
        <source>Pimble now has a Washing Machine! Clean clothes make you happy and healthy.</source>
        <translation>Pimble a maintenant un lave-linge&#xa0;! Des vêtements propres rendent heureux et en bonne santé.</translation>
    </message>
    <message>
        <source>You already have a Washing Machine Pimble!</source>
        <translation>Tu as déjà un lave-linge, Pimble&#xa0;!</translation>
    </message>
    <message>
        <source>Purchase Solution @</source>
        <translation>Acheter du produit @</translation>
    </message>
    <message>
        <source>Pimble purchased Cleaning Solution.</source>
        <translation>Pimble a acheté du produit ménager.</translation>
    </message>
    <message>
        <source>Home Service @</source>
        <translation>Service de ménage @</translation>
    </message>
    <message>
        <source>Pimble purchased Home Service.</source>
        <translation>Pimble a commandé le service de ménage.</translation>
    </message>
    <message>
        <source>Purchase Groceries @</source>
        <translation>Acheter des courses @</translation>
    </message>
    <message>
        <source>Pimble purchased groceries.</source>
        <translation>Pimble a fait les courses.</translation>
    </message>
    <message>
        <source>Because you don&apos;t have a fridge, most of your food has perished.</source>
        <translation>Comme tu n’as pas de frigo, la plupart de tes vivres se sont gâtés.</translation>
    </message>
    <message>
        <source>Purchase Magazine @</source>
        <translation>Acheter un magazine @</translation>
    </message>
    <message>
        <source>Pimble purchased a magazine.</source>
        <translation>Pimble a acheté un magazine.</translation>
    </message>
    <message>
        <source>Purchase Lollies @</source>
        <translation>Acheter des bonbons @</translation>
    </message>
    <message>
        <source>MMM Yum!</source>
        <translation>MMM, miam&#xa0;!</translation>
    </message>
    <message>
        <source>Watch the Circus</source>
        <translation>Voir le cirque</translation>
    </message>
    <message>
        <source>That was fantastic!</source>
        <translation>C’était fantastique&#xa0;!</translation>
    </message>
    <message>
        <source>You do not have enough money to watch the circus.</source>
        <translation>Tu n’as pas assez d’argent pour voir le cirque.</translation>
    </message>
    <message>
        <source>Buy Fairy Floss</source>
        <translation>Acheter une barbe à papa</translation>
    </message>
    <message>
        <source>You do not have enough money to purchase that.</source>
        <translation>Tu n’as pas assez d’argent pour acheter ça.</translation>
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
        <translation>Affamé&#xa0;!</translation>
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
        <translation>encore 1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours left</source>
        <translation>
            <numerusform>encore %1 heure</numerusform>
            <numerusform>encore %1 heures</numerusform>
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
        <translation>Un œuf</translation>
    </message>
    <message>
        <source>The virtual pet who lives on your desktop</source>
        <translation>L’animal virtuel qui vit sur ton bureau</translation>
    </message>
</context>
<context>
    <name>Workplace</name>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Entretien...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Travailler</translation>
    </message>
    <message>
        <source> Welcome to LILYPILY CIRCUS</source>
        <translation> Bienvenue au LILYPILY CIRCUS</translation>
    </message>
    <message>
        <source>Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a ticket?</source>
        <translation>Bienvenue au LILYPILY CIRCUS&#xa0;! Des spectacles toute la journée, tous les jours&#xa0;! Pourquoi ne pas prendre un billet&#xa0;?</translation>
    </message>
    <message>
        <source>Circus tent</source>
        <translation>Chapiteau</translation>
    </message>
    <message>
        <source> Welcome to EZI CLEANING SERVICE</source>
        <translation> Bienvenue chez EZI CLEANING SERVICE</translation>
    </message>
    <message>
        <source>Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution for only $17.95!</source>
        <translation>Bonjour&#xa0;! Bienvenue chez EZI CLEANING SERVICE. Produit ménager pour seulement 17,95&#xa0;$&#xa0;!</translation>
    </message>
    <message>
        <source>Cleaning sponge</source>
        <translation>Éponge</translation>
    </message>
    <message>
        <source> Welcome to DISCOUNT ELECTRIC</source>
        <translation> Bienvenue chez DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Good Day Sir, We have extremely cheap appliances for your home! Borrow money if you can because these prices can&apos;t last!</source>
        <translation>Bonjour&#xa0;! Nous avons des appareils très bon marché pour ta maison&#xa0;! Emprunte de l’argent si tu peux, ces prix ne dureront pas&#xa0;!</translation>
    </message>
    <message>
        <source>Electric plug</source>
        <translation>Prise électrique</translation>
    </message>
    <message>
        <source> Welcome to THE FACTORY</source>
        <translation> Bienvenue à THE FACTORY</translation>
    </message>
    <message>
        <source>Hello Sir, how can we help you today? If you have any questions don&apos;t hesitate to ask me.</source>
        <translation>Bonjour&#xa0;! Que pouvons-nous faire pour toi aujourd’hui&#xa0;? Si tu as des questions, n’hésite pas à me les poser.</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>L’usine</translation>
    </message>
    <message>
        <source> Welcome to the LOCAL STORE</source>
        <translation> Bienvenue au LOCAL STORE</translation>
    </message>
    <message>
        <source>Hello! Welcome to the LOCAL STORE. We have banana&apos;s on sale this week for 99c per kilo!</source>
        <translation>Bonjour&#xa0;! Bienvenue au LOCAL STORE. Cette semaine, les bananes sont en promo à 99&#xa0;c le kilo&#xa0;!</translation>
    </message>
    <message>
        <source>Shopping cart</source>
        <translation>Caddie</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About Pimbleton</source>
        <translation> À propos de Pimbleton</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Installe la police TAHOMA pour jouer à Pimbleton</translation>
    </message>
    <message>
        <source>Made with care by the Pimbleton developers</source>
        <translation>Fait avec soin par les développeurs de Pimbleton</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>The Pimbleton developers</source>
        <translation>Les développeurs de Pimbleton</translation>
    </message>
    <message>
        <source>Graphics / Design</source>
        <translation>Graphisme / Design</translation>
    </message>
    <message>
        <source>The Pimbleton developers
Pictures: Twemoji, CC-BY 4.0</source>
        <translation>Les développeurs de Pimbleton
Images&#xa0;: Twemoji, CC-BY 4.0</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Special Thanks</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Everyone who plays Pimbleton</source>
        <translation>Tous ceux qui jouent à Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmBank</name>
    <message>
        <source> Welcome to the LOCAL BANK</source>
        <translation> Bienvenue à la LOCAL BANK</translation>
    </message>
    <message>
        <source>The LOCAL BANK</source>
        <translation>La LOCAL BANK</translation>
    </message>
    <message>
        <source>Hello and welcome to the LOCAL BANK. Your first loan is Interest Free for the first day! Interest is calculated daily afterwards.</source>
        <translation>Bonjour et bienvenue à la LOCAL BANK. Ton premier prêt est sans intérêts le premier jour&#xa0;! Ensuite, les intérêts sont calculés chaque jour.</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Déposer</translation>
    </message>
    <message>
        <source>Put $100 of Pimble&apos;s funds into his account</source>
        <translation>Déposer 100&#xa0;$ de l’argent de Pimble sur son compte</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Take $100 out of Pimble&apos;s account</source>
        <translation>Retirer 100&#xa0;$ du compte de Pimble</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Emprunter</translation>
    </message>
    <message>
        <source>Borrow $1000 from the bank (at most five loans)</source>
        <translation>Emprunter 1000&#xa0;$ à la banque (cinq prêts au plus)</translation>
    </message>
    <message>
        <source>Current Rate</source>
        <translation>Taux actuel</translation>
    </message>
    <message>
        <source>Loan Information</source>
        <translation>Infos sur les prêts</translation>
    </message>
    <message>
        <source>How many loans Pimble has and how much he owes</source>
        <translation>Combien de prêts Pimble a et combien il doit</translation>
    </message>
    <message>
        <source>Pay money into Loan</source>
        <translation>Rembourser un prêt</translation>
    </message>
    <message>
        <source>Pay money off Pimble&apos;s loans</source>
        <translation>Rembourser une partie des prêts de Pimble</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Loyer dû&#xa0;:</translation>
    </message>
    <message>
        <source>Pay money in Rent Account</source>
        <translation>Verser sur le compte de loyer</translation>
    </message>
    <message>
        <source>Pay the rent Pimble owes</source>
        <translation>Payer le loyer que doit Pimble</translation>
    </message>
    <message>
        <source>Account: $</source>
        <translation>Compte&#xa0;:</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Argent&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Entretien...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Travailler</translation>
    </message>
    <message>
        <source>Current rate: %1%</source>
        <translation>Taux actuel&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Loyer dû&#xa0;: %1</translation>
    </message>
    <message>
        <source>Account: $%1</source>
        <translation>Compte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Argent&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmCircus</name>
    <message>
        <source>Circus light</source>
        <translation>Lumière du cirque</translation>
    </message>
</context>
<context>
    <name>frmCleaner</name>
    <message>
        <source>Home Service cleans your home without fuss!</source>
        <translation>Le service de ménage nettoie ta maison sans effort&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source> Pimble&apos;s Diary</source>
        <translation> Le journal de Pimble</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Pimble&apos;s Diary</source>
        <translation>Le journal de Pimble</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Tableau d’honneur</translation>
    </message>
    <message>
        <source>Each night Pimble sleeps, a page of this game is written here.</source>
        <translation>Chaque nuit où Pimble dort, une page de cette partie s’écrit ici.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Funds $</source>
        <translation>Argent ($)</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Bonheur</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Vivres</translation>
    </message>
    <message>
        <source>Cleanliness</source>
        <translation>Propreté</translation>
    </message>
</context>
<context>
    <name>frmEnd</name>
    <message>
        <source> Game Over</source>
        <translation> Partie terminée</translation>
    </message>
    <message>
        <source>Pimble is sad</source>
        <translation>Pimble est triste</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>You have neglected Pimble and because of this he has gone to find a new owner. If you really want him to come back to you, click &apos;RESTART&apos; and he will give you another chance. If you wish to return to Windows, click &apos;EXIT&apos;</source>
        <translation>Tu as négligé Pimble, alors il est parti chercher un nouveau maître. Si tu veux vraiment qu’il revienne, clique sur «&#xa0;REJOUER&#xa0;» et il te donnera une autre chance. Pour revenir au bureau, clique sur «&#xa0;QUITTER&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton!</source>
        <translation>Merci d’avoir joué à Pimbleton&#xa0;!</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary</source>
        <translation>Jour&amp;nal de Pimble</translation>
    </message>
    <message>
        <source>Pimble went hungry for too long: he had nothing to eat.</source>
        <translation>Pimble a eu faim trop longtemps&#xa0;: il n’avait rien à manger.</translation>
    </message>
    <message>
        <source>Pimble was unhappy for too long: nothing cheered him up.</source>
        <translation>Pimble a été malheureux trop longtemps&#xa0;: rien ne lui a remonté le moral.</translation>
    </message>
    <message>
        <source>Pimble&apos;s home stayed dirty for too long: nobody cleaned it.</source>
        <translation>La maison de Pimble est restée sale trop longtemps&#xa0;: personne ne l’a nettoyée.</translation>
    </message>
    <message>
        <source>Pimble was evicted: the rent was not paid in time.</source>
        <translation>Pimble a été expulsé&#xa0;: le loyer n’a pas été payé à temps.</translation>
    </message>
    <message>
        <source>The LOCAL BANK seized everything: Pimble owed it more than $10000.</source>
        <translation>La LOCAL BANK a tout saisi&#xa0;: Pimble lui devait plus de 10000&#xa0;$.</translation>
    </message>
    <message>
        <source>Pimble ran out of cash: his funds fell below $0.</source>
        <translation>Pimble n’a plus d’argent&#xa0;: ses fonds sont passés sous 0&#xa0;$.</translation>
    </message>
</context>
<context>
    <name>frmFactory</name>
    <message>
        <source>THE FACTORY does not offer any services it just manufactures confectionary. If you would like to apply for a job...you need to have an interview with the Manager.</source>
        <translation>THE FACTORY ne propose aucun service, elle fabrique seulement des confiseries. Si tu veux postuler pour un emploi... il te faut un entretien avec le directeur.</translation>
    </message>
</context>
<context>
    <name>frmFinish</name>
    <message>
        <source> Congratulations...</source>
        <translation> Félicitations...</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantastique&#xa0;!</translation>
    </message>
    <message>
        <source>You have succeeded! Pimble has made it to the top! Not only does he have a great job, but also a great master, thankyou for looking after Pimble.</source>
        <translation>Tu as réussi&#xa0;! Pimble est arrivé tout en haut&#xa0;! Il a un super travail, et aussi un super maître. Merci de t’occuper de Pimble.</translation>
    </message>
    <message>
        <source>You can keep playing Pimble, because your score can always be improved. Send the score below to the Pimbleton developers by e-mail and we will send you our hints and tips.</source>
        <translation>Tu peux continuer à jouer, car ton score peut toujours s’améliorer. Envoie le score ci-dessous aux développeurs de Pimbleton par e-mail et nous t’enverrons nos trucs et astuces.</translation>
    </message>
    <message>
        <source>THANKYOU FOR PLAYING!</source>
        <translation>MERCI D’AVOIR JOUÉ&#xa0;!</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>SCORE&#xa0;:</translation>
    </message>
    <message>
        <source>Balloons</source>
        <translation>Ballons</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Aim of the Game
The aim of the game is to get a job, earn money and be happy and content.</source>
        <translation>But du jeu
Le but du jeu est de trouver un travail, de gagner de l’argent et d’être heureux et content.</translation>
    </message>
    <message>
        <source>What do I do?
In order to succeed you to to first get a job. To get a job you must have an interview. You can get a job at any of the buildings in town, just click on a store/service and then &apos;Interview&apos;. If you are accepted you will then be able to work. Each time you click the &apos;Work&apos; button an hour of time will be used and the wage will be directly paid to you in cash. However the more you work, the more unhappy you become.</source>
        <translation>Que dois-je faire&#xa0;?
Pour réussir, il te faut d’abord un travail. Pour avoir un travail, tu dois passer un entretien. Tu peux travailler dans n’importe quel bâtiment de la ville&#xa0;: clique sur un magasin ou un service, puis sur «&#xa0;Entretien&#xa0;». Si tu es pris, tu pourras travailler. Chaque clic sur «&#xa0;Travailler&#xa0;» prend une heure et ton salaire t’est payé tout de suite en espèces. Mais plus tu travailles, moins tu es heureux.</translation>
    </message>
    <message>
        <source>Cleaning Solution? Where do I get that!
Cleaning Solution is required to clean your home. Each bottle of Cleaning Solution will clean 25% of the house and require an hour of time. If you choose home cleaning, the entire home is cleaned and no time is used. Cleaning Solution and Home Cleaning are available from EZI CLEANING SERVICE in town.</source>
        <translation>Du produit ménager&#xa0;? Où est-ce que j’en trouve&#xa0;?
Il faut du produit ménager pour nettoyer ta maison. Chaque bouteille nettoie 25&#xa0;% de la maison et prend une heure. Avec le service de ménage, toute la maison est nettoyée sans perdre de temps. Le produit ménager et le service de ménage s’achètent chez EZI CLEANING SERVICE, en ville.</translation>
    </message>
    <message>
        <source>How come my food only lasts for one serving?
Food perishes quickly without a refridgerator, so save your money and purchase one as soon as possible to avoid big grocery bills.</source>
        <translation>Pourquoi mes vivres ne durent-ils qu’une portion&#xa0;?
Sans réfrigérateur, les vivres se gâtent vite&#xa0;: économise et achètes-en un dès que possible pour éviter de grosses notes de courses.</translation>
    </message>
    <message>
        <source>I&apos;ve been working for a long time, how come I still can&apos;t get a new job?
Everytime you get a new job, you need to have so many more hours experience to progress to the next...just be patient and keep working.</source>
        <translation>Je travaille depuis longtemps, pourquoi je n’ai toujours pas de nouveau travail&#xa0;?
À chaque nouveau travail, il te faut encore plus d’heures d’expérience pour passer au suivant... sois patient et continue à travailler.</translation>
    </message>
    <message>
        <source>The diffuculty levels don&apos;t really seem to do anything!
Easy mode is the default play mode. If you are finding Pimbleton quite easy to play, try the Hard mode. Hard mode speeds up the time of everything so days are shorter and time passes quicker.</source>
        <translation>Les niveaux de difficulté ne changent rien&#xa0;!
Le mode facile est le mode par défaut. Si tu trouves Pimbleton trop facile, essaie le mode difficile. En mode difficile, tout va plus vite&#xa0;: les journées sont plus courtes et le temps passe plus vite.</translation>
    </message>
    <message>
        <source>I seem to be doing something wrong! The game always ends suddenly!
You must check to see that Pimble&apos;s house is always clean and tidy, he is fed well and that you have all your bills paid on time.</source>
        <translation>Je dois faire quelque chose de travers&#xa0;! La partie s’arrête toujours d’un coup&#xa0;!
Vérifie que la maison de Pimble est toujours propre et bien rangée, qu’il mange bien et que toutes tes factures sont payées à temps.</translation>
    </message>
    <message>
        <source>What do the games do for Pimble?
The games give your points a boost. To play the Magic 8 Ball game just type in a question and press enter. The answer to your question will be displayed. To play the Egg game click and hold down each button to change the speed and angle. The aim is to get the egg on the line.</source>
        <translation>À quoi servent les jeux pour Pimble&#xa0;?
Les jeux font grimper tes points. Pour jouer à la Boule magique 8, tape une question et appuie sur Entrée. La réponse à ta question s’affiche. Pour le Lancer d’œuf, clique et maintiens chaque bouton pour changer la vitesse et l’angle. Le but est d’amener l’œuf sur la ligne.</translation>
    </message>
    <message>
        <source>How can I reach the makers of Pimbleton?
Write to the Pimbleton developers at %1, or visit %2 for news and updates.</source>
        <translation>Comment joindre les créateurs de Pimbleton&#xa0;?
Écris aux développeurs de Pimbleton à %1, ou va sur %2 pour les nouvelles et les mises à jour.</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton for Windows 95/98/NT</source>
        <translation>Merci de jouer à Pimbleton pour Windows 95/98/NT</translation>
    </message>
    <message>
        <source> Pimble Help...</source>
        <translation> Aide de Pimble...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton</source>
        <translation>Merci de jouer à Pimbleton</translation>
    </message>
    <message>
        <source>For further help, write to the Pimbleton developers at %1</source>
        <translation>Pour plus d’aide, écris aux développeurs de Pimbleton à %1</translation>
    </message>
    <message>
        <source>How does Pimble get through his first hours?</source>
        <translation>Comment Pimble passe-t-il ses premières heures&#xa0;?</translation>
    </message>
</context>
<context>
    <name>frmHome</name>
    <message>
        <source> Welcome HOME Pimble</source>
        <translation> Bienvenue À LA MAISON, Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s home</source>
        <translation>La maison de Pimble</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Home. Please keep it clean and tidy...and pay the rent each week!</source>
        <translation>Bienvenue dans la maison de Pimble. Garde-la propre et bien rangée... et paie le loyer chaque semaine&#xa0;!</translation>
    </message>
    <message>
        <source>Weekly Rent: $</source>
        <translation>Loyer par semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, interest will accumulate and we will be forced to take your belongings.</source>
        <translation>Le loyer se paie chaque semaine, en espèces, à la LOCAL BANK. Si tu ne paies pas, les intérêts s’accumulent et nous devrons prendre tes affaires.</translation>
    </message>
    <message>
        <source>Cleaning Solution</source>
        <translation>Produit ménager</translation>
    </message>
    <message numerus="yes">
        <source>bottles.</source>
        <translation>
            <numerusform>bouteille.</numerusform>
            <numerusform>bouteilles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanliness:</source>
        <translation>Propreté&#xa0;:</translation>
    </message>
    <message>
        <source>Cleaning solution</source>
        <translation>Produit ménager</translation>
    </message>
    <message>
        <source>CLEAN</source>
        <translation>NETTOYER</translation>
    </message>
    <message>
        <source>Clean the home with a bottle of solution (2 hours)</source>
        <translation>Nettoyer la maison avec une bouteille de produit (2 heures)</translation>
    </message>
    <message>
        <source>Cleaning service</source>
        <translation>Service de ménage</translation>
    </message>
    <message>
        <source>USE CLEANING SERVICE</source>
        <translation>APPELER LE MÉNAGE</translation>
    </message>
    <message>
        <source>Have the cleaning service you ordered clean the home</source>
        <translation>Faire nettoyer la maison par le service de ménage commandé</translation>
    </message>
    <message>
        <source>R&amp;elax</source>
        <translation>&amp;Se détendre</translation>
    </message>
    <message>
        <source>Put the feet up for 2 hours</source>
        <translation>Se reposer les pieds en l’air pendant 2 heures</translation>
    </message>
    <message>
        <source>Weekly rent: $%1</source>
        <translation>Loyer par semaine&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleaning solution: %1 bottles</source>
        <translation>
            <numerusform>Produit ménager&#xa0;: %1 bouteille</numerusform>
            <numerusform>Produit ménager&#xa0;: %1 bouteilles</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanliness: %1%</source>
        <translation>Propreté&#xa0;: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source> Information...</source>
        <translation> Informations...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This information does not affect the game in any way and is provided purely as a guide to your success.</source>
        <translation>Ces informations ne changent rien au jeu, elles t’aident seulement à voir tes progrès.</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Points are determined by time, happiness etc.</source>
        <translation>Les points dépendent du temps, du bonheur, etc.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation>Temps de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Time the current game has been open (seconds).</source>
        <translation>Durée d’ouverture de la partie (secondes).</translation>
    </message>
    <message numerus="yes">
        <source>Playing time: %1 seconds</source>
        <translation>
            <numerusform>Temps de jeu&#xa0;: %1 seconde</numerusform>
            <numerusform>Temps de jeu&#xa0;: %1 secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <source>The rating Pimble has given you (1-10).</source>
        <translation>La note que Pimble t’a donnée (1-10).</translation>
    </message>
    <message>
        <source>Rating: %1</source>
        <translation>Note&#xa0;: %1</translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <source>You need 100% to finish the game.</source>
        <translation>Il faut 100&#xa0;% pour finir le jeu.</translation>
    </message>
    <message>
        <source>Percent complete: %1%</source>
        <translation>Progression&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Open Times:</source>
        <translation>Ouvertures&#xa0;:</translation>
    </message>
    <message>
        <source>How many times you have run Pimbleton</source>
        <translation>Combien de fois tu as lancé Pimbleton</translation>
    </message>
    <message>
        <source>Open times: %1</source>
        <translation>Ouvertures&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pimbleton - made with care by the Pimbleton developers</source>
        <translation>Pimbleton - fait avec soin par les développeurs de Pimbleton</translation>
    </message>
    <message>
        <source>Double-click to meet the makers</source>
        <translation>Double-clique pour rencontrer les créateurs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New/Reset Game</source>
        <translation>&amp;Nouvelle partie/Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Game Information</source>
        <translation>&amp;Infos sur la partie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Options / Settings</source>
        <translation>&amp;Options / Réglages</translation>
    </message>
    <message>
        <source>E&amp;xit Pimbleton</source>
        <translation>&amp;Quitter Pimbleton</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>&amp;Talk to other Pimble</source>
        <translation>&amp;Parler à un autre Pimble</translation>
    </message>
    <message>
        <source>T&amp;own Map</source>
        <translation>Plan de la &amp;ville</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>&amp;Rentrer à la maison</translation>
    </message>
    <message>
        <source>&amp;Play with Pimble</source>
        <translation>&amp;Jouer avec Pimble</translation>
    </message>
    <message>
        <source>Pimble &amp;Statistics</source>
        <translation>&amp;Statistiques de Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary...</source>
        <translation>Jour&amp;nal de Pimble...</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Difficulté</translation>
    </message>
    <message>
        <source>&amp;Easy (Normal Mode)</source>
        <translation>&amp;Facile (mode normal)</translation>
    </message>
    <message>
        <source>&amp;Hard (Advanced Mode)</source>
        <translation>D&amp;ifficile (mode avancé)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Help with Pimble</source>
        <translation>&amp;Aide sur Pimble</translation>
    </message>
    <message>
        <source>Pimbleton on the &amp;Web</source>
        <translation>Pimbleton sur le &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Pimbleton</source>
        <translation>À &amp;propos de Pimbleton</translation>
    </message>
    <message>
        <source>The sun</source>
        <translation>Le soleil</translation>
    </message>
    <message>
        <source>A cloud</source>
        <translation>Un nuage</translation>
    </message>
    <message>
        <source>Pimble&apos;s house</source>
        <translation>La maison de Pimble</translation>
    </message>
    <message>
        <source>A flower</source>
        <translation>Une fleur</translation>
    </message>
    <message>
        <source>A mushroom</source>
        <translation>Un champignon</translation>
    </message>
    <message>
        <source>A herb</source>
        <translation>Une herbe</translation>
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
        <translation>Mettre Pimble au lit quand sa journée est finie</translation>
    </message>
    <message>
        <source>Eat</source>
        <translation>Manger</translation>
    </message>
    <message>
        <source>Give Pimble a meal when he is hungry</source>
        <translation>Donner à manger à Pimble quand il a faim</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Parler</translation>
    </message>
    <message>
        <source>Talk to another Pimble over the network</source>
        <translation>Parler à un autre Pimble par le réseau</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Go to the Town Centre</source>
        <translation>Aller au centre-ville</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Play with Pimble</source>
        <translation>Jouer avec Pimble</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Reste&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>heure</numerusform>
            <numerusform>heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Temps restant&#xa0;: %1 heure</numerusform>
            <numerusform>Temps restant&#xa0;: %1 heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours&#xa0;:</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Jours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Vivres&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>portion.</numerusform>
            <numerusform>portions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Vivres&#xa0;: %1 portion</numerusform>
            <numerusform>Vivres&#xa0;: %1 portions</numerusform>
        </translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Argent&#xa0;:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Argent&#xa0;: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État&#xa0;: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Bonheur&#xa0;:</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Bonheur&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Poste&#xa0;:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Message&#xa0;:</translation>
    </message>
    <message>
        <source>No current messages.</source>
        <translation>Aucun message.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Poste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Message&#xa0;: %1</translation>
    </message>
    <message>
        <source>You have another copy of Pimbleton running at the same time, this copy will automatically close.</source>
        <translation>Une autre copie de Pimbleton est déjà ouverte, celle-ci va se fermer toute seule.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Merci d’avoir utilisé Pimbleton&#xa0;!</translation>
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
        <translation>Pimbleton est fait par les développeurs de Pimbleton, un petit groupe qui écrit des jeux libres pour le plaisir. Nous espérons que Pimble t’apportera autant de joie qu’à nous.

Nouvelles et mises à jour&#xa0;:
%1

Écris-nous à&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Thanks for playing Pimbleton</source>
        <translation>Merci de jouer à Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Pimbleton Options</source>
        <translation> Options de Pimbleton</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>These settings should only be modified by an adult, for further information... please see Pimble Help or contact the Pimbleton developers.</source>
        <translation>Ces réglages ne devraient être modifiés que par un adulte. Pour en savoir plus... consulte l’aide de Pimble ou contacte les développeurs de Pimbleton.</translation>
    </message>
    <message>
        <source>Window Location</source>
        <translation>Position de la fenêtre</translation>
    </message>
    <message>
        <source>The main window keeps its location on the desktop when you close it.</source>
        <translation>La fenêtre principale garde sa place sur le bureau quand tu la fermes.</translation>
    </message>
    <message>
        <source>RESET TO CENTER</source>
        <translation>RECENTRER</translation>
    </message>
    <message>
        <source>Move the main window to the centre of the screen</source>
        <translation>Placer la fenêtre principale au centre de l’écran</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Titre de la fenêtre</translation>
    </message>
    <message>
        <source>You can rename the main window with a personal name if you wish. Try &quot;Sam&apos;s Pimble&quot;.</source>
        <translation>Tu peux donner un nom personnel à la fenêtre principale si tu veux. Essaie «&#xa0;Le Pimble de Sam&#xa0;».</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Give the main window this title</source>
        <translation>Donner ce titre à la fenêtre principale</translation>
    </message>
    <message>
        <source>The main window now reads... &apos;%1&apos;.</source>
        <translation>La fenêtre principale s’appelle maintenant... «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The main window has been reset to Center Screen.</source>
        <translation>La fenêtre principale est revenue au centre de l’écran.</translation>
    </message>
</context>
<context>
    <name>frmPlay</name>
    <message>
        <source>It is most probable</source>
        <translation>C’est très probable</translation>
    </message>
    <message>
        <source>Definately not.</source>
        <translation>Certainement pas.</translation>
    </message>
    <message>
        <source>Yes, it is most certain.</source>
        <translation>Oui, c’est certain.</translation>
    </message>
    <message>
        <source>It is not possible.</source>
        <translation>Ce n’est pas possible.</translation>
    </message>
    <message>
        <source>I am uncertain of the question.</source>
        <translation>Je ne comprends pas bien la question.</translation>
    </message>
    <message>
        <source>I am not sure of the answer.</source>
        <translation>Je ne suis pas sûr de la réponse.</translation>
    </message>
    <message>
        <source> Pimble Playtime!</source>
        <translation> Pimble joue&#xa0;!</translation>
    </message>
    <message>
        <source>Magic 8 Ball</source>
        <translation>Boule magique 8</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Please ask the Magic 8 Ball a question.</source>
        <translation>Pose une question à la Boule magique 8.</translation>
    </message>
    <message>
        <source>Ask the Magic 8 Ball</source>
        <translation>Interroger la Boule magique 8</translation>
    </message>
    <message>
        <source>Egg Ball</source>
        <translation>Lancer d’œuf</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Œuf</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <translation>Angle en degrés</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>Vitesse en mètres par seconde</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>À &amp;zéro</translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation>&amp;Lancer&#xa0;!</translation>
    </message>
    <message>
        <source>The aim of Egg Ball is to get the Egg over the line. To change the Angle and Speed click and hold your mouse button on the Angle or Speed button. When you are ready, click Launch.</source>
        <translation>Le but du Lancer d’œuf est de faire passer l’œuf au-delà de la ligne. Pour changer l’angle et la vitesse, clique et maintiens le bouton «&#xa0;Angle&#xa0;» ou «&#xa0;Vitesse&#xa0;». Quand tu es prêt, clique sur «&#xa0;Lancer&#xa0;!&#xa0;».</translation>
    </message>
    <message>
        <source>You need to ask me a question!</source>
        <translation>Tu dois me poser une question&#xa0;!</translation>
    </message>
    <message>
        <source>You just asked that question!</source>
        <translation>Tu viens de poser cette question&#xa0;!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Réussi&#xa0;!</translation>
    </message>
    <message>
        <source>You didn&apos;t make it!</source>
        <translation>Raté&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmReset</name>
    <message>
        <source> Reset Pimble?</source>
        <translation> Réinitialiser Pimble&#xa0;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Are you sure you wish to reset Pimbleton?</source>
        <translation>Veux-tu vraiment réinitialiser Pimbleton&#xa0;?</translation>
    </message>
    <message>
        <source>By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank Account etc.</source>
        <translation>En réinitialisant Pimbleton, tu perdras tout ce qui est enregistré&#xa0;: travail, argent, compte en banque, etc.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Pimble will now end...when you open Pimble again it will be reset.</source>
        <translation>Pimble va se fermer... quand tu rouvriras Pimble, tout sera réinitialisé.</translation>
    </message>
</context>
<context>
    <name>frmRob</name>
    <message>
        <source> Oh No!   You&apos;ve been robbed!</source>
        <translation> Oh non&#xa0;!   On t’a volé&#xa0;!</translation>
    </message>
    <message>
        <source>A thief</source>
        <translation>Un voleur</translation>
    </message>
    <message>
        <source>A thief stole your wallet!</source>
        <translation>Un voleur a pris ton portefeuille&#xa0;!</translation>
    </message>
    <message>
        <source>It&apos;s a good idea to keep your money in your bank account so it is safe. Too bad!</source>
        <translation>Mieux vaut garder ton argent sur ton compte en banque, il y est en sécurité. Dommage&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>OFFICIAL RELEASE 2 - July 17th 1999</source>
        <translation>VERSION OFFICIELLE 2 - 17 juillet 1999</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Installe la police TAHOMA pour jouer à Pimbleton</translation>
    </message>
    <message>
        <source>Made by the Pimbleton developers</source>
        <translation>Fait par les développeurs de Pimbleton</translation>
    </message>
    <message>
        <source>Free software, written in C++ with Qt</source>
        <translation>Logiciel libre, écrit en C++ avec Qt</translation>
    </message>
    <message>
        <source>Click anywhere to begin</source>
        <translation>Clique n’importe où pour commencer</translation>
    </message>
    <message>
        <source>Start Pimbleton</source>
        <translation>Lancer Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Time Left:</source>
        <translation>Temps restant&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>heure</numerusform>
            <numerusform>heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours remaining in the current day.</source>
        <translation>Heures restantes dans la journée.</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Temps restant&#xa0;: %1 heure</numerusform>
            <numerusform>Temps restant&#xa0;: %1 heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours&#xa0;:</translation>
    </message>
    <message>
        <source>Days passed since you began playing.</source>
        <translation>Jours passés depuis le début de la partie.</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Jours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Bonheur&#xa0;:</translation>
    </message>
    <message>
        <source>Level of happiness.</source>
        <translation>Niveau de bonheur.</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Bonheur&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Vivres&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>portion.</numerusform>
            <numerusform>portions.</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of food you have left.</source>
        <translation>Les vivres qui te restent.</translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Vivres&#xa0;: %1 portion</numerusform>
            <numerusform>Vivres&#xa0;: %1 portions</numerusform>
        </translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Poste&#xa0;:</translation>
    </message>
    <message>
        <source>Your current job description.</source>
        <translation>Ton poste actuel.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Poste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Good, Unhappy or other.</source>
        <translation>Bien, Triste ou autre.</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État&#xa0;: %1</translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Argent&#xa0;:</translation>
    </message>
    <message>
        <source>The amount of money you have to spend.</source>
        <translation>L’argent que tu peux dépenser.</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Argent&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bank Account: $</source>
        <translation>Compte en banque&#xa0;:</translation>
    </message>
    <message>
        <source>The amount of money in your Bank Account.</source>
        <translation>L’argent sur ton compte en banque.</translation>
    </message>
    <message>
        <source>Bank account: $%1</source>
        <translation>Compte en banque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Loans:</source>
        <translation>Prêts&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Loans. Maximum being 5.</source>
        <translation>Nombre de prêts. 5 au maximum.</translation>
    </message>
    <message>
        <source>Loans: %1</source>
        <translation>Prêts&#xa0;: %1</translation>
    </message>
    <message>
        <source>Amount Owing: $</source>
        <translation>Montant dû&#xa0;:</translation>
    </message>
    <message>
        <source>The amount owing to the bank including interest.</source>
        <translation>Ce que tu dois à la banque, intérêts compris.</translation>
    </message>
    <message>
        <source>Amount owing: $%1</source>
        <translation>Montant dû&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Loyer dû&#xa0;:</translation>
    </message>
    <message>
        <source>Amount of interest owing.</source>
        <translation>Intérêts dus.</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Loyer dû&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rent per week $</source>
        <translation>Loyer par semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Amount of rent payable each week.</source>
        <translation>Loyer à payer chaque semaine.</translation>
    </message>
    <message>
        <source>Rent per week: $%1</source>
        <translation>Loyer par semaine&#xa0;: %1</translation>
    </message>
    <message>
        <source> Pimble Statistics</source>
        <translation> Statistiques de Pimble</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Complete Pimble Statistics</source>
        <translation>Toutes les statistiques de Pimble</translation>
    </message>
</context>
<context>
    <name>frmTalk</name>
    <message>
        <source> Pimble Communication</source>
        <translation> Communication de Pimble</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Communication Centre</source>
        <translation>Bienvenue au centre de communication de Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer</source>
        <translation>L’ordinateur de Pimble</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>Bulle</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Ton nom&#xa0;:</translation>
    </message>
    <message>
        <source>Other ID:</source>
        <translation>Autre ID&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>Status / Information</source>
        <translation>État / Infos</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>NOT CONNECTED</source>
        <translation>NON CONNECTÉ</translation>
    </message>
    <message>
        <source>CONNECTED!</source>
        <translation>CONNECTÉ&#xa0;!</translation>
    </message>
    <message>
        <source>Pimble&apos;s ID:</source>
        <translation>ID de Pimble&#xa0;:</translation>
    </message>
    <message>
        <source>Messages Sent:</source>
        <translation>Envoyés&#xa0;:</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Type your message in here</source>
        <translation>Tape ton message ici</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>You need to enter your name!</source>
        <translation>Tu dois entrer ton nom&#xa0;!</translation>
    </message>
    <message>
        <source>You need to enter the other person&apos;s ID number!</source>
        <translation>Tu dois entrer l’ID de l’autre personne&#xa0;!</translation>
    </message>
    <message>
        <source>You are not connected!</source>
        <translation>Tu n’es pas connecté&#xa0;!</translation>
    </message>
    <message>
        <source>Pimble couldn&apos;t send that to the other computer. Check the other ID and the network, then try again.</source>
        <translation>Pimble n’a pas pu envoyer ça à l’autre ordinateur. Vérifie l’autre ID et le réseau, puis réessaie.</translation>
    </message>
    <message>
        <source>Pimble can&apos;t find the computer called &quot;%1&quot;. Check the other ID and try again.</source>
        <translation>Pimble ne trouve pas l’ordinateur «&#xa0;%1&#xa0;». Vérifie l’autre ID et réessaie.</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer has received an unknown error!</source>
        <translation>L’ordinateur de Pimble a reçu une erreur inconnue&#xa0;!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>NO CONNECTION</source>
        <translation>PAS DE CONNEXION</translation>
    </message>
</context>
<context>
    <name>frmWOW</name>
    <message>
        <source> Congratulations!</source>
        <translation> Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>A trophy</source>
        <translation>Un trophée</translation>
    </message>
    <message>
        <source>You have been working at the CIRCUS for a very long time! Please accept an award from us for your service.</source>
        <translation>Tu travailles au CIRCUS depuis très longtemps&#xa0;! Accepte cette récompense pour tes services.</translation>
    </message>
    <message>
        <source>$5000 GIFT!</source>
        <translation>5000&#xa0;$ OFFERTS&#xa0;!</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Argent&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmWeb</name>
    <message>
        <source>The website</source>
        <translation>Le site web</translation>
    </message>
    <message>
        <source>You can always get updates from our Website, up-to-date information on our products and services, and information on new products. The address is below...</source>
        <translation>Sur notre site web, tu trouveras toujours les mises à jour, des nouvelles de nos produits et services, et des infos sur les nouveaux produits. L’adresse est ci-dessous...</translation>
    </message>
    <message>
        <source>Website address</source>
        <translation>Adresse du site web</translation>
    </message>
    <message>
        <source>If that address cannot be reached, the same pages are kept at:
%1</source>
        <translation>Si cette adresse ne répond pas, les mêmes pages se trouvent à&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>1. Get a job: press Map, go to EZI CLEANING SERVICE and click &apos;Interview&apos;. Each click on &apos;Work&apos; earns an hour&apos;s wage.</source>
        <translation>1. Trouve un travail&#xa0;: appuie sur Plan, va chez EZI CLEANING SERVICE et clique sur «&#xa0;Entretien&#xa0;». Chaque clic sur «&#xa0;Travailler&#xa0;» te rapporte une heure de salaire.</translation>
    </message>
    <message>
        <source>2. Buy groceries at the LOCAL STORE before Pimble gets hungry, then press Eat.</source>
        <translation>2. Achète des provisions au LOCAL STORE avant que Pimble ait faim, puis appuie sur Manger.</translation>
    </message>
    <message>
        <source>3. Short of money? The LOCAL BANK lends you $1000.</source>
        <translation>3. À court d’argent&#xa0;? La LOCAL BANK te prête 1000&#xa0;$.</translation>
    </message>
    <message>
        <source> Welcome to Pimbleton</source>
        <translation> Bienvenue à Pimbleton</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Welcome! Pimble starts with no money, and he gets hungry within a few minutes.</source>
        <translation>Bienvenue&#xa0;! Pimble commence sans argent, et il a faim au bout de quelques minutes.</translation>
    </message>
    <message>
        <source>&amp;Let&apos;s go!</source>
        <translation>&amp;C’est parti&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmWork</name>
    <message>
        <source> Welcome to the Town Centre</source>
        <translation> Bienvenue au centre-ville</translation>
    </message>
    <message>
        <source>Circus face</source>
        <translation>Visage de cirque</translation>
    </message>
    <message>
        <source>Banknote</source>
        <translation>Billet de banque</translation>
    </message>
    <message>
        <source>Factory building</source>
        <translation>Bâtiment d’usine</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Red building</source>
        <translation>Bâtiment rouge</translation>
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
        <translation>MAISON</translation>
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
        <translation>Sac de courses</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>LAC</translation>
    </message>
    <message>
        <source>DISCOUNT ELECTRIC</source>
        <translation>DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Please choose a place to visit.</source>
        <translation>Choisis un endroit à visiter.</translation>
    </message>
    <message>
        <source>The lake is not available to the public at the moment.</source>
        <translation>Le lac n’est pas ouvert au public en ce moment.</translation>
    </message>
    <message>
        <source>&amp;Return..</source>
        <translation>&amp;Retour..</translation>
    </message>
    <message>
        <source>No time left to go for a new job!</source>
        <translation>Plus le temps de chercher un nouveau poste&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmYear</name>
    <message>
        <source> One year milestone...</source>
        <translation> Un an déjà...</translation>
    </message>
    <message>
        <source>A gift</source>
        <translation>Un cadeau</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations on your one year milestone! I hope you will continue to make Pimble&apos;s life happy!</source>
        <translation>Félicitations pour cette première année&#xa0;! J’espère que tu continueras à rendre Pimble heureux&#xa0;!</translation>
    </message>
    <message>
        <source>Please accept a gift of $5000 from your next door neighbour for being such a good friend!</source>
        <translation>Ton voisin t’offre 5000&#xa0;$ parce que tu es un si bon ami&#xa0;!</translation>
    </message>
</context>
</TS>
