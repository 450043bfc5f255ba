<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Bank</name>
    <message>
        <source>Please type the amount as a number of dollars, such as %1, using only the digits 0 to 9 and at most one decimal point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot pay a negative amount. Please type how many dollars you would like to pay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have that much money!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You only have $%1 in your %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have $100 to deposit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble deposited $100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have $100 in your account sir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble withdrew $100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have the maximum amount of loans, you cannot borrow any more money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your loan has been accepted. Total amount payable $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1 loans. You owe $%2. Interest is calculated when you sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have any loans at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much would you like to pay off your loan?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay money off loan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your loan has been finalised...thankyou for using the LOCAL BANK!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You now have $%1 left to pay off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not owe any rent at the moment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much would you like to pay off your rent account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay money into rent account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rent account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rent is now paid in full. Thankyou!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You now have $%1 owing in your rent account.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>&amp;Return...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotices</name>
    <message>
        <source>Give him a meal, or the game ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheer him up, or the game ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean his home, or the game ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - 1 second left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 seconds left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay it at the LOCAL BANK before the next rent falls due.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Still playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Went hungry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too unhappy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home too dirty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evicted for rent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seized by the bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ran out of cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 was written by a newer Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 is read-only and of an older kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 cannot be used and cannot be put aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s diary was damaged. It has been put aside as %1, and a new diary begins today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s diary could not be written the way Pimbleton keeps it. It has been put aside as %1, and a new diary begins today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s diary cannot keep the story of this game: %1. You can go on playing; the diary misses what happens until it can be written again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program is using the file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 may not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 is not laid out as Pimbleton keeps it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 cannot be read or written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiaryGamesModel</name>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Employment</name>
    <message>
        <source>There is no time left to for an interview!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m sorry but your not suitable for this position!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no time left to work!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Pimbleton cannot save your game: the disk is full. The file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Make room on the disk: Pimbleton keeps trying to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimbleton cannot save your game: the file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Check that the file and its folder may be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>The rent is due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble is hungry!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble is unhappy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimbleton is not allowed to read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk could not read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimbleton cannot read your saved game in the file %1: %2.

Nothing has been changed: Pimbleton leaves the file as it is and will now close. Once the file can be read again, Pimble carries on where he was. To begin a new game instead, move the file away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard mode selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy mode selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rent is now due...please visit the bank and pay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im not hungry at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have any food! Please visit the LOCAL STORE and buy some.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM Yum! Thankyou!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s not time for me to sleep yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble doesn&apos;t have a computer, so he can&apos;t talk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not paid your rent so you have been kicked out of your home.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not finalised your loan so the bank has taken everything you own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>You don&apos;t have time left to clean!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wow! What a difference a little cleaning solution does!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t ordered the cleaning service, please visit EZI CLEANING SERVICE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wow! They did a fantastic job!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have time to relax!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahhhh....that&apos;s much better</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobLadder</name>
    <message>
        <source>Cleaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Supervisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional Performer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations! You got the Job! We pay $%1 per hour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mood</name>
    <message>
        <source>Pimble is very hungry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble is hungry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble is very unhappy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble is unhappy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s home is very dirty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble is tired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble is delighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble is content</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PauseWindow</name>
    <message>
        <source> Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble is waiting for you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble now has a computer! You can communicate with your friends!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have a computer Pimble!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble now has a fridge! You can store food safely in there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have a fridge Pimble!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Washing Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble now has a Washing Machine! Clean clothes make you happy and healthy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have a Washing Machine Pimble!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase Solution @</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble purchased Cleaning Solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Service @</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble purchased Home Service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase Groceries @</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble purchased groceries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Because you don&apos;t have a fridge, most of your food has perished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase Magazine @</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble purchased a magazine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase Lollies @</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM Yum!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch the Circus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That was fantastic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have enough money to watch the circus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Fairy Floss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have enough money to purchase that.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusField</name>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungry!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhappy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>1 hour left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 - $%3 funds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>An egg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The virtual pet who lives on your desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workplace</name>
    <message>
        <source> Welcome to LILYPILY CIRCUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a ticket?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circus tent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Welcome to EZI CLEANING SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution for only $17.95!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning sponge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Welcome to DISCOUNT ELECTRIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Day Sir, We have extremely cheap appliances for your home! Borrow money if you can because these prices can&apos;t last!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric plug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Welcome to THE FACTORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello Sir, how can we help you today? If you have any questions don&apos;t hesitate to ask me.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Welcome to the LOCAL STORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello! Welcome to the LOCAL STORE. We have banana&apos;s on sale this week for 99c per kilo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shopping cart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made with care by the Pimbleton developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pimbleton developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics / Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pimbleton developers
Pictures: Twemoji, CC-BY 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone who plays Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBank</name>
    <message>
        <source> Welcome to the LOCAL BANK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LOCAL BANK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello and welcome to the LOCAL BANK. Your first loan is Interest Free for the first day! Interest is calculated daily afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put $100 of Pimble&apos;s funds into his account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take $100 out of Pimble&apos;s account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrow $1000 from the bank (at most five loans)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current rate: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many loans Pimble has and how much he owes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay money into Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay money off Pimble&apos;s loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay money in Rent Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay the rent Pimble owes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCircus</name>
    <message>
        <source>Circus light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCleaner</name>
    <message>
        <source>Home Service cleans your home without fuss!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanliness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pimble&apos;s Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each night Pimble sleeps, a page of this game is written here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEnd</name>
    <message>
        <source> Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble is sad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have neglected Pimble and because of this he has gone to find a new owner. If you really want him to come back to you, click &apos;RESTART&apos; and he will give you another chance. If you wish to return to Windows, click &apos;EXIT&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFactory</name>
    <message>
        <source>THE FACTORY does not offer any services it just manufactures confectionary. If you would like to apply for a job...you need to have an interview with the Manager.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFinish</name>
    <message>
        <source> Congratulations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have succeeded! Pimble has made it to the top! Not only does he have a great job, but also a great master, thankyou for looking after Pimble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can keep playing Pimble, because your score can always be improved. Send the score below to the Pimbleton developers by e-mail and we will send you our hints and tips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THANKYOU FOR PLAYING!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balloons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Aim of the Game
The aim of the game is to get a job, earn money and be happy and content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do I do?
In order to succeed you to to first get a job. To get a job you must have an interview. You can get a job at any of the buildings in town, just click on a store/service and then &apos;Interview&apos;. If you are accepted you will then be able to work. Each time you click the &apos;Work&apos; button an hour of time will be used and the wage will be directly paid to you in cash. However the more you work, the more unhappy you become.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning Solution? Where do I get that!
Cleaning Solution is required to clean your home. Each bottle of Cleaning Solution will clean 25% of the house and require an hour of time. If you choose home cleaning, the entire home is cleaned and no time is used. Cleaning Solution and Home Cleaning are available from EZI CLEANING SERVICE in town.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How come my food only lasts for one serving?
Food perishes quickly without a refridgerator, so save your money and purchase one as soon as possible to avoid big grocery bills.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;ve been working for a long time, how come I still can&apos;t get a new job?
Everytime you get a new job, you need to have so many more hours experience to progress to the next...just be patient and keep working.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diffuculty levels don&apos;t really seem to do anything!
Easy mode is the default play mode. If you are finding Pimbleton quite easy to play, try the Hard mode. Hard mode speeds up the time of everything so days are shorter and time passes quicker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I seem to be doing something wrong! The game always ends suddenly!
You must check to see that Pimble&apos;s house is always clean and tidy, he is fed well and that you have all your bills paid on time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do the games do for Pimble?
The games give your points a boost. To play the Magic 8 Ball game just type in a question and press enter. The answer to your question will be displayed. To play the Egg game click and hold down each button to change the speed and angle. The aim is to get the egg on the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How can I reach the makers of Pimbleton?
Write to the Pimbleton developers at %1, or visit %2 for news and updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton for Windows 95/98/NT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pimble Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For further help, write to the Pimbleton developers at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHome</name>
    <message>
        <source> Welcome HOME Pimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Home. Please keep it clean and tidy...and pay the rent each week!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Rent: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly rent: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, interest will accumulate and we will be forced to take your belongings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning solution: %1 bottles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanliness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanliness: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean the home with a bottle of solution (2 hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE CLEANING SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have the cleaning service you ordered clean the home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;elax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the feet up for 2 hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source> Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This information does not affect the game in any way and is provided purely as a guide to your success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points are determined by time, happiness etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time the current game has been open (seconds).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing time: %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rating Pimble has given you (1-10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need 100% to finish the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent complete: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Times:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many times you have run Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open times: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pimbleton - made with care by the Pimbleton developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to meet the makers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New/Reset Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options / Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Talk to other Pimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;own Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play with Pimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble &amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Easy (Normal Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hard (Advanced Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help with Pimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimbleton on the &amp;Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A flower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mushroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A herb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Pimble to bed once his day is over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Pimble a meal when he is hungry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk to another Pimble over the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the Town Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play with Pimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left: %1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>servings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food: %1 servings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No current messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have another copy of Pimbleton running at the same time, this copy will automatically close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for playing Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Pimbleton Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings should only be modified by an adult, for further information... please see Pimble Help or contact the Pimbleton developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window keeps its location on the desktop when you close it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET TO CENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the main window to the centre of the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can rename the main window with a personal name if you wish. Try &quot;Sam&apos;s Pimble&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the main window this title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window now reads... &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window has been reset to Center Screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPlay</name>
    <message>
        <source>It is most probable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definately not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, it is most certain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I am uncertain of the question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I am not sure of the answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pimble Playtime!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic 8 Ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ask the Magic 8 Ball a question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the Magic 8 Ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egg Ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aim of Egg Ball is to get the Egg over the line. To change the Angle and Speed click and hold your mouse button on the Angle or Speed button. When you are ready, click Launch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to ask me a question!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You just asked that question!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You didn&apos;t make it!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmReset</name>
    <message>
        <source> Reset Pimble?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to reset Pimbleton?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank Account etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble will now end...when you open Pimble again it will be reset.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRob</name>
    <message>
        <source> Oh No!   You&apos;ve been robbed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thief stole your wallet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s a good idea to keep your money in your bank account so it is safe. Too bad!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>OFFICIAL RELEASE 2 - July 17th 1999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Pimbleton developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software, written in C++ with Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click anywhere to begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Pimbleton</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Time Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours remaining in the current day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left: %1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days passed since you began playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level of happiness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>servings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount of food you have left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food: %1 servings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current job description.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good, Unhappy or other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount of money you have to spend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank Account: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount of money in your Bank Account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank account: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Loans. Maximum being 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount Owing: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount owing to the bank including interest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount owing: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of interest owing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rent per week $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of rent payable each week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rent per week: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pimble Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete Pimble Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTalk</name>
    <message>
        <source> Pimble Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Communication Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status / Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT CONNECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNECTED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages Sent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your message in here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to enter your name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to enter the other person&apos;s ID number!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble couldn&apos;t send that to the other computer. Check the other ID and the network, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble can&apos;t find the computer called &quot;%1&quot;. Check the other ID and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pimble&apos;s computer has received an unknown error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO CONNECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWOW</name>
    <message>
        <source> Congratulations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A trophy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been working at the CIRCUS for a very long time! Please accept an award from us for your service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$5000 GIFT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWeb</name>
    <message>
        <source>The website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can always get updates from our Website, up-to-date information on our products and services, and information on new products. The address is below...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If that address cannot be reached, the same pages are kept at:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWork</name>
    <message>
        <source> Welcome to the Town Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circus face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banknote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FACTORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEANER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISCOUNT
ELECTRIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIRCUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BANK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grocery bag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISCOUNT ELECTRIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a place to visit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lake is not available to the public at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Return..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time left to go for a new job!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmYear</name>
    <message>
        <source> One year milestone...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations on your one year milestone! I hope you will continue to make Pimble&apos;s life happy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please accept a gift of $5000 from your next door neighbour for being such a good friend!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
