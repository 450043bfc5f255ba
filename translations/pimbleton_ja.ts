<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Bank</name>
    <message>
        <source>Please type the amount as a number of dollars, such as %1, using only the digits 0 to 9 and at most one decimal point.</source>
        <translation>金額はドルの数字で入力してね（例：%1）。使えるのは0〜9の数字と、小数点1つまでだよ。</translation>
    </message>
    <message>
        <source>You cannot pay a negative amount. Please type how many dollars you would like to pay.</source>
        <translation>マイナスの金額は払えないよ。払いたいドルの額を入力してね。</translation>
    </message>
    <message>
        <source>You do not have that much money!</source>
        <translation>そんなにお金を持ってないよ！</translation>
    </message>
    <message>
        <source>You only have $%1 in your %2!</source>
        <translation>%2の残りは$%1だけだよ！</translation>
    </message>
    <message>
        <source>You do not have $100 to deposit!</source>
        <translation>預ける$100を持ってないよ！</translation>
    </message>
    <message>
        <source>Pimble deposited $100.</source>
        <translation>Pimbleは$100を預けた。</translation>
    </message>
    <message>
        <source>You do not have $100 in your account sir.</source>
        <translation>口座に$100もないよ。</translation>
    </message>
    <message>
        <source>Pimble withdrew $100.</source>
        <translation>Pimbleは$100を引き出した。</translation>
    </message>
    <message>
        <source>You already have the maximum amount of loans, you cannot borrow any more money.</source>
        <translation>ローンはもう上限まで借りているから、これ以上は借りられないよ。</translation>
    </message>
    <message>
        <source>Your loan has been accepted. Total amount payable $%1</source>
        <translation>ローンが承認されたよ。返済総額：$%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 loans. You owe $%2. Interest is calculated when you sleep.</source>
        <translation>
            <numerusform>ローンは%1件。借金は$%2。利息は寝るときに計算されるよ。</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have any loans at the moment.</source>
        <translation>今はローンがないよ。</translation>
    </message>
    <message>
        <source>How much would you like to pay off your loan?</source>
        <translation>ローンをいくら返す？</translation>
    </message>
    <message>
        <source>Pay money off loan...</source>
        <translation>ローンを返済...</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>ローン</translation>
    </message>
    <message>
        <source>Your loan has been finalised...thankyou for using the LOCAL BANK!</source>
        <translation>ローンの返済が終わったよ…LOCAL BANKをご利用ありがとう！</translation>
    </message>
    <message>
        <source>You now have $%1 left to pay off</source>
        <translation>返済の残りは$%1</translation>
    </message>
    <message>
        <source>You do not owe any rent at the moment!</source>
        <translation>今は払う家賃がないよ！</translation>
    </message>
    <message>
        <source>How much would you like to pay off your rent account?</source>
        <translation>家賃口座にいくら払う？</translation>
    </message>
    <message>
        <source>Pay money into rent account...</source>
        <translation>家賃口座に入金...</translation>
    </message>
    <message>
        <source>rent account</source>
        <translation>家賃口座</translation>
    </message>
    <message>
        <source>Your rent is now paid in full. Thankyou!</source>
        <translation>家賃を全額払ったよ。ありがとう！</translation>
    </message>
    <message>
        <source>You now have $%1 owing in your rent account.</source>
        <translation>家賃口座の未払いは$%1だよ。</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>&amp;Return...</source>
        <translation>戻る(&amp;R)...</translation>
    </message>
</context>
<context>
    <name>DesktopNotices</name>
    <message>
        <source>Give him a meal, or the game ends.</source>
        <translation>ごはんをあげないと、ゲームが終わっちゃうよ。</translation>
    </message>
    <message>
        <source>Cheer him up, or the game ends.</source>
        <translation>元気づけないと、ゲームが終わっちゃうよ。</translation>
    </message>
    <message>
        <source>Clean his home, or the game ends.</source>
        <translation>家を掃除しないと、ゲームが終わっちゃうよ。</translation>
    </message>
    <message>
        <source>Show Pimble</source>
        <translation>Pimbleを表示</translation>
    </message>
    <message>
        <source>Pay it at the LOCAL BANK before the next rent falls due.</source>
        <translation>次の家賃の期限までに、LOCAL BANKで払ってね。</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Still playing</source>
        <translation>プレイ中</translation>
    </message>
    <message>
        <source>Went hungry</source>
        <translation>空腹</translation>
    </message>
    <message>
        <source>Too unhappy</source>
        <translation>不幸すぎ</translation>
    </message>
    <message>
        <source>Home too dirty</source>
        <translation>家が汚すぎ</translation>
    </message>
    <message>
        <source>Evicted for rent</source>
        <translation>家賃滞納で追い出し</translation>
    </message>
    <message>
        <source>Seized by the bank</source>
        <translation>銀行の差し押さえ</translation>
    </message>
    <message>
        <source>Ran out of cash</source>
        <translation>お金が尽きた</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>読み込めない</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>フォルダー%1を作れない</translation>
    </message>
    <message>
        <source>the file %1 was written by a newer Pimbleton</source>
        <translation>ファイル%1は新しいPimbletonで書かれている</translation>
    </message>
    <message>
        <source>the file %1 is read-only and of an older kind</source>
        <translation>ファイル%1は読み取り専用で、古い形式</translation>
    </message>
    <message>
        <source>the file %1 cannot be used and cannot be put aside</source>
        <translation>ファイル%1は使えず、よけておくこともできない</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary was damaged. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Pimbleの日記が壊れていたよ。%1としてよけておいたので、今日から新しい日記が始まるよ。</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary could not be written the way Pimbleton keeps it. It has been put aside as %1, and a new diary begins today.</source>
        <translation>Pimbleの日記は、Pimbletonのやり方では書き込めなかったよ。%1としてよけておいたので、今日から新しい日記が始まるよ。</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary cannot keep the story of this game: %1. You can go on playing; the diary misses what happens until it can be written again.</source>
        <translation>Pimbleの日記に、このゲームの記録を残せないよ：%1。プレイは続けられるけど、また書き込めるようになるまでの出来事は日記に残らないよ。</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>ファイル%1は読み取り専用</translation>
    </message>
    <message>
        <source>another program is using the file %1</source>
        <translation>ほかのプログラムがファイル%1を使っている</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <translation>%1のあるディスクがいっぱい</translation>
    </message>
    <message>
        <source>the file %1 may not be written</source>
        <translation>ファイル%1には書き込みが許可されていない</translation>
    </message>
    <message>
        <source>the file %1 is damaged</source>
        <translation>ファイル%1が壊れている</translation>
    </message>
    <message>
        <source>the file %1 is not laid out as Pimbleton keeps it</source>
        <translation>ファイル%1はPimbletonの形式になっていない</translation>
    </message>
    <message>
        <source>the file %1 cannot be read or written</source>
        <translation>ファイル%1を読み書きできない</translation>
    </message>
</context>
<context>
    <name>DiaryGamesModel</name>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日数</translation>
    </message>
    <message>
        <source>Best job</source>
        <translation>最高の仕事</translation>
    </message>
    <message>
        <source>Done %</source>
        <translation>達成率</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>終わり方</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>難しい</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>簡単</translation>
    </message>
</context>
<context>
    <name>Employment</name>
    <message>
        <source>There is no time left to for an interview!</source>
        <translation>面接する時間はもうないよ！</translation>
    </message>
    <message>
        <source>I&apos;m sorry but your not suitable for this position!</source>
        <translation>悪いけど、この仕事には向いてないね！</translation>
    </message>
    <message>
        <source>There is no time left to work!</source>
        <translation>働く時間はもうないよ！</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Pimbleton cannot save your game: the disk is full. The file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Make room on the disk: Pimbleton keeps trying to save.</source>
        <translation>Pimbletonがゲームを保存できないよ：ディスクがいっぱいなんだ。ファイル%1に書き込めない。プレイは続けられるけど、これから起きることはPimbletonを終了したときに消えるかもしれない。ディスクに空きを作ってね。Pimbletonは保存を試し続けるよ。</translation>
    </message>
    <message>
        <source>Pimbleton cannot save your game: the file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Check that the file and its folder may be written to.</source>
        <translation>Pimbletonがゲームを保存できないよ：ファイル%1に書き込めない。プレイは続けられるけど、これから起きることはPimbletonを終了したときに消えるかもしれない。ファイルとそのフォルダーに書き込めるか確かめてね。</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Pimbletonを使ってくれてありがとう！</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>The rent is due.</source>
        <translation>家賃の支払い日だよ。</translation>
    </message>
    <message>
        <source>Pimble is hungry!</source>
        <translation>Pimbleはおなかがすいてる！</translation>
    </message>
    <message>
        <source>Pimble is unhappy!</source>
        <translation>Pimbleは不幸せ！</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty!</source>
        <translation>Pimbleの家が汚い！</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>その場所にファイルではないものがある</translation>
    </message>
    <message>
        <source>Pimbleton is not allowed to read it</source>
        <translation>Pimbletonには読む権限がない</translation>
    </message>
    <message>
        <source>the disk could not read it</source>
        <translation>ディスクから読み込めなかった</translation>
    </message>
    <message>
        <source>Pimbleton cannot read your saved game in the file %1: %2.

Nothing has been changed: Pimbleton leaves the file as it is and will now close. Once the file can be read again, Pimble carries on where he was. To begin a new game instead, move the file away.</source>
        <translation>ファイル%1の保存データを読み込めないよ：%2。

何も変更していないよ。Pimbletonはファイルをそのままにして、これから終了する。ファイルがまた読めるようになれば、Pimbleは続きから始められるよ。新しいゲームを始めたいなら、ファイルを別の場所に移してね。</translation>
    </message>
    <message>
        <source>Hard mode selected.</source>
        <translation>難しいモードを選んだよ。</translation>
    </message>
    <message>
        <source>Easy mode selected.</source>
        <translation>簡単モードを選んだよ。</translation>
    </message>
    <message>
        <source>Your rent is now due...please visit the bank and pay.</source>
        <translation>家賃の支払い日だよ…銀行に行って払ってね。</translation>
    </message>
    <message>
        <source>Im not hungry at the moment.</source>
        <translation>今はおなかすいてないよ。</translation>
    </message>
    <message>
        <source>You do not have any food! Please visit the LOCAL STORE and buy some.</source>
        <translation>食べ物がないよ！LOCAL STOREで買ってきてね。</translation>
    </message>
    <message>
        <source>MMM Yum! Thankyou!</source>
        <translation>もぐもぐ、おいしい！ありがとう！</translation>
    </message>
    <message>
        <source>It&apos;s not time for me to sleep yet!</source>
        <translation>まだ寝る時間じゃないよ！</translation>
    </message>
    <message>
        <source>Pimble doesn&apos;t have a computer, so he can&apos;t talk.</source>
        <translation>Pimbleはパソコンを持ってないから、おしゃべりできないよ。</translation>
    </message>
    <message>
        <source>You have not paid your rent so you have been kicked out of your home.</source>
        <translation>家賃を払わなかったから、家を追い出されちゃった。</translation>
    </message>
    <message>
        <source>You have not finalised your loan so the bank has taken everything you own.</source>
        <translation>ローンを返さなかったから、銀行に持ち物を全部取られちゃった。</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>You don&apos;t have time left to clean!</source>
        <translation>掃除する時間はもうないよ！</translation>
    </message>
    <message>
        <source>You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.</source>
        <translation>洗剤がないよ。EZI CLEANING SERVICEで買ってきてね。</translation>
    </message>
    <message>
        <source>Wow! What a difference a little cleaning solution does!</source>
        <translation>わあ！洗剤ちょっとでこんなに違う！</translation>
    </message>
    <message>
        <source>You haven&apos;t ordered the cleaning service, please visit EZI CLEANING SERVICE.</source>
        <translation>お掃除サービスを頼んでないよ。EZI CLEANING SERVICEに行ってね。</translation>
    </message>
    <message>
        <source>Wow! They did a fantastic job!</source>
        <translation>わあ！すごくきれいにしてくれた！</translation>
    </message>
    <message>
        <source>You don&apos;t have time to relax!</source>
        <translation>くつろぐ時間がないよ！</translation>
    </message>
    <message>
        <source>Ahhhh....that&apos;s much better</source>
        <translation>はぁ〜…生き返った</translation>
    </message>
</context>
<context>
    <name>JobLadder</name>
    <message>
        <source>Cleaner</source>
        <translation>清掃員</translation>
    </message>
    <message>
        <source>Register Operator</source>
        <translation>レジ係</translation>
    </message>
    <message>
        <source>Line Supervisor</source>
        <translation>現場主任</translation>
    </message>
    <message>
        <source>Assistant Manager</source>
        <translation>副店長</translation>
    </message>
    <message>
        <source>Bank Manager</source>
        <translation>銀行の支店長</translation>
    </message>
    <message>
        <source>Professional Performer</source>
        <translation>プロの芸人</translation>
    </message>
    <message>
        <source>Congratulations! You got the Job! We pay $%1 per hour.</source>
        <translation>おめでとう！採用だよ！時給は$%1。</translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation>無職</translation>
    </message>
</context>
<context>
    <name>Mood</name>
    <message>
        <source>Pimble is very hungry</source>
        <translation>Pimbleはすごくおなかがすいてる</translation>
    </message>
    <message>
        <source>Pimble is hungry</source>
        <translation>Pimbleはおなかがすいてる</translation>
    </message>
    <message>
        <source>Pimble is very unhappy</source>
        <translation>Pimbleはすごく不幸せ</translation>
    </message>
    <message>
        <source>Pimble is unhappy</source>
        <translation>Pimbleは不幸せ</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is very dirty</source>
        <translation>Pimbleの家がすごく汚い</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty</source>
        <translation>Pimbleの家が汚い</translation>
    </message>
    <message>
        <source>Pimble is tired</source>
        <translation>Pimbleは疲れてる</translation>
    </message>
    <message>
        <source>Pimble is delighted</source>
        <translation>Pimbleは大喜び</translation>
    </message>
    <message>
        <source>Pimble is content</source>
        <translation>Pimbleは満足してる</translation>
    </message>
    <message>
        <source>%1 - 1 second left</source>
        <translation>%1 - あと1秒</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %2 seconds left</source>
        <translation>
            <numerusform>%1 - あと%2秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PauseWindow</name>
    <message>
        <source> Paused</source>
        <translation> 一時停止中</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Pimble is waiting for you</source>
        <translation>Pimbleが待ってるよ</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>続ける(&amp;P)</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Computer</source>
        <translation>パソコン</translation>
    </message>
    <message>
        <source>Pimble now has a computer! You can communicate with your friends!</source>
        <translation>Pimbleがパソコンを手に入れた！友だちとおしゃべりできるよ！</translation>
    </message>
    <message>
        <source>You already have a computer Pimble!</source>
        <translation>Pimble、パソコンはもう持ってるよ！</translation>
    </message>
    <message>
        <source>Fridge</source>
        <translation>冷蔵庫</translation>
    </message>
    <message>
        <source>Pimble now has a fridge! You can store food safely in there.</source>
        <translation>Pimbleが冷蔵庫を手に入れた！食べ物を安心してしまっておけるよ。</translation>
    </message>
    <message>
        <source>You already have a fridge Pimble!</source>
        <translation>Pimble、冷蔵庫はもう持ってるよ！</translation>
    </message>
    <message>
        <source>Washing Machine</source>
        <translation>洗濯機</translation>
    </message>
    <message>
        <source>Pimble now has a Washing Machine! Clean clothes make you happy and healthy.</source>
        <translation>Pimbleが洗濯機を手に入れた！きれいな服で元気に楽しく。</translation>
    </message>
    <message>
        <source>You already have a Washing Machine Pimble!</source>
        <translation>Pimble、洗濯機はもう持ってるよ！</translation>
    </message>
    <message>
        <source>Purchase Solution @</source>
        <translation>洗剤を買う @</translation>
    </message>
    <message>
        <source>Pimble purchased Cleaning Solution.</source>
        <translation>Pimbleは洗剤を買った。</translation>
    </message>
    <message>
        <source>Home Service @</source>
        <translation>お掃除サービス @</translation>
    </message>
    <message>
        <source>Pimble purchased Home Service.</source>
        <translation>Pimbleはお掃除サービスを頼んだ。</translation>
    </message>
    <message>
        <source>Purchase Groceries @</source>
        <translation>食料品を買う @</translation>
    </message>
    <message>
        <source>Pimble purchased groceries.</source>
        <translation>Pimbleは食料品を買った。</translation>
    </message>
    <message>
        <source>Because you don&apos;t have a fridge, most of your food has perished.</source>
        <translation>冷蔵庫がないから、食べ物のほとんどが傷んじゃった。</translation>
    </message>
    <message>
        <source>Purchase Magazine @</source>
        <translation>雑誌を買う @</translation>
    </message>
    <message>
        <source>Pimble purchased a magazine.</source>
        <translation>Pimbleは雑誌を買った。</translation>
    </message>
    <message>
        <source>Purchase Lollies @</source>
        <translation>キャンディを買う @</translation>
    </message>
    <message>
        <source>MMM Yum!</source>
        <translation>もぐもぐ、おいしい！</translation>
    </message>
    <message>
        <source>Watch the Circus</source>
        <translation>サーカスを見る</translation>
    </message>
    <message>
        <source>That was fantastic!</source>
        <translation>最高だった！</translation>
    </message>
    <message>
        <source>You do not have enough money to watch the circus.</source>
        <translation>サーカスを見るお金が足りないよ。</translation>
    </message>
    <message>
        <source>Buy Fairy Floss</source>
        <translation>わたあめを買う</translation>
    </message>
    <message>
        <source>You do not have enough money to purchase that.</source>
        <translation>それを買うお金が足りないよ。</translation>
    </message>
</context>
<context>
    <name>StatusField</name>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Hungry!</source>
        <translation>空腹！</translation>
    </message>
    <message>
        <source>Unhappy</source>
        <translation>不幸せ</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>1 hour left</source>
        <translation>あと1時間</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours left</source>
        <translation>
            <numerusform>あと%1時間</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - %2 - $%3 funds</source>
        <translation>%1 - %2 - 所持金$%3</translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>An egg</source>
        <translation>たまご</translation>
    </message>
    <message>
        <source>The virtual pet who lives on your desktop</source>
        <translation>デスクトップに住むバーチャルペット</translation>
    </message>
</context>
<context>
    <name>Workplace</name>
    <message>
        <source> Welcome to LILYPILY CIRCUS</source>
        <translation> LILYPILY CIRCUSへようこそ</translation>
    </message>
    <message>
        <source>Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a ticket?</source>
        <translation>LILYPILY CIRCUSへようこそ！毎日一日中ショーをやってるよ！チケットを買ってみない？</translation>
    </message>
    <message>
        <source>Circus tent</source>
        <translation>サーカスのテント</translation>
    </message>
    <message>
        <source> Welcome to EZI CLEANING SERVICE</source>
        <translation> EZI CLEANING SERVICEへようこそ</translation>
    </message>
    <message>
        <source>Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution for only $17.95!</source>
        <translation>こんにちは！EZI CLEANING SERVICEへようこそ。家庭用洗剤がたったの$17.95！</translation>
    </message>
    <message>
        <source>Cleaning sponge</source>
        <translation>スポンジ</translation>
    </message>
    <message>
        <source> Welcome to DISCOUNT ELECTRIC</source>
        <translation> DISCOUNT ELECTRICへようこそ</translation>
    </message>
    <message>
        <source>Good Day Sir, We have extremely cheap appliances for your home! Borrow money if you can because these prices can&apos;t last!</source>
        <translation>いらっしゃい！家電がものすごく安いよ！この値段は長く続かないから、お金を借りてでも買っちゃおう！</translation>
    </message>
    <message>
        <source>Electric plug</source>
        <translation>電源プラグ</translation>
    </message>
    <message>
        <source> Welcome to THE FACTORY</source>
        <translation> THE FACTORYへようこそ</translation>
    </message>
    <message>
        <source>Hello Sir, how can we help you today? If you have any questions don&apos;t hesitate to ask me.</source>
        <translation>こんにちは、今日はどんなご用？質問があったら気軽に聞いてね。</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>工場</translation>
    </message>
    <message>
        <source> Welcome to the LOCAL STORE</source>
        <translation> LOCAL STOREへようこそ</translation>
    </message>
    <message>
        <source>Hello! Welcome to the LOCAL STORE. We have banana&apos;s on sale this week for 99c per kilo!</source>
        <translation>こんにちは！LOCAL STOREへようこそ。今週はバナナが1キロ99セントの特売だよ！</translation>
    </message>
    <message>
        <source>Shopping cart</source>
        <translation>ショッピングカート</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>面接(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>働く(&amp;W)</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About Pimbleton</source>
        <translation> Pimbletonについて</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Pimbletonで遊ぶときはTAHOMAフォントを入れておいてね</translation>
    </message>
    <message>
        <source>Made with care by the Pimbleton developers</source>
        <translation>Pimbleton開発者たちが心をこめて制作</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>プログラミング</translation>
    </message>
    <message>
        <source>The Pimbleton developers</source>
        <translation>Pimbleton開発者たち</translation>
    </message>
    <message>
        <source>Graphics / Design</source>
        <translation>グラフィック／デザイン</translation>
    </message>
    <message>
        <source>The Pimbleton developers
Pictures: Twemoji, CC-BY 4.0</source>
        <translation>Pimbleton開発者たち
画像：Twemoji、CC-BY 4.0</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Special Thanks</source>
        <translation>スペシャルサンクス</translation>
    </message>
    <message>
        <source>Everyone who plays Pimbleton</source>
        <translation>Pimbletonで遊んでくれるみんな</translation>
    </message>
</context>
<context>
    <name>frmBank</name>
    <message>
        <source> Welcome to the LOCAL BANK</source>
        <translation> LOCAL BANKへようこそ</translation>
    </message>
    <message>
        <source>The LOCAL BANK</source>
        <translation>LOCAL BANK</translation>
    </message>
    <message>
        <source>Hello and welcome to the LOCAL BANK. Your first loan is Interest Free for the first day! Interest is calculated daily afterwards.</source>
        <translation>こんにちは、LOCAL BANKへようこそ。最初のローンは初日だけ利息ゼロ！その後は毎日利息がつくよ。</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>預け入れ</translation>
    </message>
    <message>
        <source>Put $100 of Pimble&apos;s funds into his account</source>
        <translation>Pimbleの所持金から$100を口座に預ける</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>引き出し</translation>
    </message>
    <message>
        <source>Take $100 out of Pimble&apos;s account</source>
        <translation>Pimbleの口座から$100を引き出す</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>借りる</translation>
    </message>
    <message>
        <source>Borrow $1000 from the bank (at most five loans)</source>
        <translation>銀行から$1000を借りる（ローンは5件まで）</translation>
    </message>
    <message>
        <source>Current Rate</source>
        <translation>現在の利率</translation>
    </message>
    <message>
        <source>Current rate: %1%</source>
        <translation>現在の利率：%1%</translation>
    </message>
    <message>
        <source>Loan Information</source>
        <translation>ローン情報</translation>
    </message>
    <message>
        <source>How many loans Pimble has and how much he owes</source>
        <translation>Pimbleのローンの件数と借金の額</translation>
    </message>
    <message>
        <source>Pay money into Loan</source>
        <translation>ローンを返済</translation>
    </message>
    <message>
        <source>Pay money off Pimble&apos;s loans</source>
        <translation>Pimbleのローンを返す</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>家賃の未払い：</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>家賃の未払い：%1</translation>
    </message>
    <message>
        <source>Pay money in Rent Account</source>
        <translation>家賃口座に入金</translation>
    </message>
    <message>
        <source>Pay the rent Pimble owes</source>
        <translation>Pimbleの未払いの家賃を払う</translation>
    </message>
    <message>
        <source>Account: $</source>
        <translation>口座：</translation>
    </message>
    <message>
        <source>Account: $%1</source>
        <translation>口座：%1</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>所持金：</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>所持金：%1</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>面接(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>働く(&amp;W)</translation>
    </message>
</context>
<context>
    <name>frmCircus</name>
    <message>
        <source>Circus light</source>
        <translation>サーカスのライト</translation>
    </message>
</context>
<context>
    <name>frmCleaner</name>
    <message>
        <source>Home Service cleans your home without fuss!</source>
        <translation>お掃除サービスなら、手間なく家がきれいに！</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Funds</source>
        <translation>所持金</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>幸福度</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>食べ物</translation>
    </message>
    <message>
        <source>Cleanliness</source>
        <translation>清潔度</translation>
    </message>
    <message>
        <source> Pimble&apos;s Diary</source>
        <translation> Pimbleの日記</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
    <message>
        <source>Pimble&apos;s Diary</source>
        <translation>Pimbleの日記</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Funds $</source>
        <translation>所持金（$）</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>殿堂入り</translation>
    </message>
    <message>
        <source>Each night Pimble sleeps, a page of this game is written here.</source>
        <translation>Pimbleが眠る夜ごとに、このゲームの1ページがここに書かれるよ。</translation>
    </message>
</context>
<context>
    <name>frmEnd</name>
    <message>
        <source> Game Over</source>
        <translation> ゲームオーバー</translation>
    </message>
    <message>
        <source>Pimble is sad</source>
        <translation>Pimbleは悲しんでる</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>You have neglected Pimble and because of this he has gone to find a new owner. If you really want him to come back to you, click &apos;RESTART&apos; and he will give you another chance. If you wish to return to Windows, click &apos;EXIT&apos;</source>
        <translation>Pimbleをほったらかしにしたから、Pimbleは新しい飼い主を探しに行っちゃった。本当に戻ってきてほしいなら「もう一度」をクリックしてね。もう一度チャンスをくれるよ。デスクトップに戻るなら「終了」をクリックしてね。</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>もう一度(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton!</source>
        <translation>Pimbletonで遊んでくれてありがとう！</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary</source>
        <translation>Pimbleの日記(&amp;D)</translation>
    </message>
    <message>
        <source>Pimble went hungry for too long: he had nothing to eat.</source>
        <translation>Pimbleはずっとお腹をすかせたままだった。食べるものが何もなかった。</translation>
    </message>
    <message>
        <source>Pimble was unhappy for too long: nothing cheered him up.</source>
        <translation>Pimbleはずっと不幸せなままだった。元気の出ることが何もなかった。</translation>
    </message>
    <message>
        <source>Pimble&apos;s home stayed dirty for too long: nobody cleaned it.</source>
        <translation>Pimbleの家はずっと汚いままだった。誰も掃除しなかった。</translation>
    </message>
    <message>
        <source>Pimble was evicted: the rent was not paid in time.</source>
        <translation>Pimbleは家を追い出された。家賃が期限までに払われなかった。</translation>
    </message>
    <message>
        <source>The LOCAL BANK seized everything: Pimble owed it more than $10000.</source>
        <translation>LOCAL BANKがすべてを差し押さえた。Pimbleの借金が$10000を超えていた。</translation>
    </message>
    <message>
        <source>Pimble ran out of cash: his funds fell below $0.</source>
        <translation>Pimbleのお金が尽きた。所持金が$0を下回った。</translation>
    </message>
</context>
<context>
    <name>frmFactory</name>
    <message>
        <source>THE FACTORY does not offer any services it just manufactures confectionary. If you would like to apply for a job...you need to have an interview with the Manager.</source>
        <translation>THE FACTORYはサービスはやってなくて、お菓子を作っているだけ。仕事に応募したいなら…工場長の面接を受けてね。</translation>
    </message>
</context>
<context>
    <name>frmFinish</name>
    <message>
        <source> Congratulations...</source>
        <translation> おめでとう...</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>すごい！</translation>
    </message>
    <message>
        <source>You have succeeded! Pimble has made it to the top! Not only does he have a great job, but also a great master, thankyou for looking after Pimble.</source>
        <translation>やったね！Pimbleはトップまでのぼりつめた！最高の仕事だけじゃなく、最高の飼い主もいる。Pimbleの世話をしてくれてありがとう。</translation>
    </message>
    <message>
        <source>You can keep playing Pimble, because your score can always be improved. Send the score below to the Pimbleton developers by e-mail and we will send you our hints and tips.</source>
        <translation>スコアはいつでも伸ばせるから、このまま遊び続けてもいいよ。下のスコアをメールでPimbleton開発者たちに送ってくれたら、ヒントやコツを送るね。</translation>
    </message>
    <message>
        <source>THANKYOU FOR PLAYING!</source>
        <translation>遊んでくれてありがとう！</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>スコア：</translation>
    </message>
    <message>
        <source>Balloons</source>
        <translation>風船</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Aim of the Game
The aim of the game is to get a job, earn money and be happy and content.</source>
        <translation>ゲームの目的
このゲームの目的は、仕事について、お金をかせいで、しあわせに満足して暮らすこと。</translation>
    </message>
    <message>
        <source>What do I do?
In order to succeed you to to first get a job. To get a job you must have an interview. You can get a job at any of the buildings in town, just click on a store/service and then &apos;Interview&apos;. If you are accepted you will then be able to work. Each time you click the &apos;Work&apos; button an hour of time will be used and the wage will be directly paid to you in cash. However the more you work, the more unhappy you become.</source>
        <translation>何をすればいい？
まずは仕事につくこと。仕事につくには面接を受けなきゃいけない。町のどの建物でも働けるよ。お店やサービスをクリックして「面接」を押してね。採用されたら働けるようになる。「働く」ボタンを押すたびに1時間たって、給料がその場で現金で支払われるよ。でも、働けば働くほど幸福度は下がっていくよ。</translation>
    </message>
    <message>
        <source>Cleaning Solution? Where do I get that!
Cleaning Solution is required to clean your home. Each bottle of Cleaning Solution will clean 25% of the house and require an hour of time. If you choose home cleaning, the entire home is cleaned and no time is used. Cleaning Solution and Home Cleaning are available from EZI CLEANING SERVICE in town.</source>
        <translation>洗剤？どこで手に入るの？
家を掃除するには洗剤が必要。洗剤1本で家の25%がきれいになって、1時間かかるよ。お掃除サービスを選べば、時間を使わずに家全体がきれいになる。洗剤もお掃除サービスも、町のEZI CLEANING SERVICEで買えるよ。</translation>
    </message>
    <message>
        <source>How come my food only lasts for one serving?
Food perishes quickly without a refridgerator, so save your money and purchase one as soon as possible to avoid big grocery bills.</source>
        <translation>どうして食べ物が1食分しかもたないの？
冷蔵庫がないと食べ物はすぐ傷んじゃう。食費がかさまないように、お金をためて早めに冷蔵庫を買おう。</translation>
    </message>
    <message>
        <source>I&apos;ve been working for a long time, how come I still can&apos;t get a new job?
Everytime you get a new job, you need to have so many more hours experience to progress to the next...just be patient and keep working.</source>
        <translation>ずっと働いているのに、どうして新しい仕事につけないの？
新しい仕事につくたびに、次に進むにはもっとたくさんの経験時間が必要になるんだ…あせらずに働き続けよう。</translation>
    </message>
    <message>
        <source>The diffuculty levels don&apos;t really seem to do anything!
Easy mode is the default play mode. If you are finding Pimbleton quite easy to play, try the Hard mode. Hard mode speeds up the time of everything so days are shorter and time passes quicker.</source>
        <translation>難易度を変えても何も変わらない気がする！
ふだんは簡単モード。Pimbletonが簡単すぎるなら、難しいモードを試してみて。難しいモードではすべてが速く進むから、1日が短くなって時間がどんどん過ぎていくよ。</translation>
    </message>
    <message>
        <source>I seem to be doing something wrong! The game always ends suddenly!
You must check to see that Pimble&apos;s house is always clean and tidy, he is fed well and that you have all your bills paid on time.</source>
        <translation>何か間違ってるみたい！いつも急にゲームが終わっちゃう！
Pimbleの家がいつもきれいに片づいているか、Pimbleがちゃんと食べているか、支払いが全部期限どおりかを確かめてね。</translation>
    </message>
    <message>
        <source>What do the games do for Pimble?
The games give your points a boost. To play the Magic 8 Ball game just type in a question and press enter. The answer to your question will be displayed. To play the Egg game click and hold down each button to change the speed and angle. The aim is to get the egg on the line.</source>
        <translation>ゲームはPimbleに何の役に立つの？
ゲームで遊ぶとポイントが上がるよ。マジック8ボールは、質問を入力してEnterキーを押すだけ。質問の答えが表示されるよ。エッグボールは、ボタンをクリックしたまま押さえて、速さと角度を変えてね。たまごを線まで届かせるのが目的だよ。</translation>
    </message>
    <message>
        <source>How can I reach the makers of Pimbleton?
Write to the Pimbleton developers at %1, or visit %2 for news and updates.</source>
        <translation>Pimbletonの作者に連絡するには？
Pimbleton開発者たちへは%1に書いてね。最新情報やアップデートは%2を見てね。</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton for Windows 95/98/NT</source>
        <translation>Windows 95/98/NT版Pimbletonで遊んでくれてありがとう</translation>
    </message>
    <message>
        <source> Pimble Help...</source>
        <translation> Pimbleのヘルプ...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton</source>
        <translation>Pimbletonで遊んでくれてありがとう</translation>
    </message>
    <message>
        <source>For further help, write to the Pimbleton developers at %1</source>
        <translation>もっと知りたいときは、Pimbleton開発者たちへ：%1</translation>
    </message>
    <message>
        <source>How does Pimble get through his first hours?</source>
        <translation>Pimbleは最初の数時間をどう乗り切る？</translation>
    </message>
</context>
<context>
    <name>frmHome</name>
    <message>
        <source> Welcome HOME Pimble</source>
        <translation> おかえり、Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s home</source>
        <translation>Pimbleの家</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Home. Please keep it clean and tidy...and pay the rent each week!</source>
        <translation>Pimbleの家へようこそ。きれいに片づけておいてね…家賃も毎週払ってね！</translation>
    </message>
    <message>
        <source>Weekly Rent: $</source>
        <translation>家賃（週）：</translation>
    </message>
    <message>
        <source>Weekly rent: $%1</source>
        <translation>家賃（週）：%1</translation>
    </message>
    <message>
        <source>Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, interest will accumulate and we will be forced to take your belongings.</source>
        <translation>家賃は毎週、LOCAL BANKで現金で払ってね。払わないと利息がたまって、持ち物を差し押さえることになるよ。</translation>
    </message>
    <message>
        <source>Cleaning Solution</source>
        <translation>洗剤</translation>
    </message>
    <message numerus="yes">
        <source>bottles.</source>
        <translation>
            <numerusform>本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaning solution: %1 bottles</source>
        <translation>
            <numerusform>洗剤：%1本</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanliness:</source>
        <translation>清潔度：</translation>
    </message>
    <message>
        <source>Cleanliness: %1%</source>
        <translation>清潔度：%1%</translation>
    </message>
    <message>
        <source>Cleaning solution</source>
        <translation>洗剤</translation>
    </message>
    <message>
        <source>CLEAN</source>
        <translation>掃除する</translation>
    </message>
    <message>
        <source>Clean the home with a bottle of solution (2 hours)</source>
        <translation>洗剤1本で家を掃除する（2時間）</translation>
    </message>
    <message>
        <source>Cleaning service</source>
        <translation>お掃除サービス</translation>
    </message>
    <message>
        <source>USE CLEANING SERVICE</source>
        <translation>お掃除サービスを呼ぶ</translation>
    </message>
    <message>
        <source>Have the cleaning service you ordered clean the home</source>
        <translation>頼んでおいたお掃除サービスに家を掃除してもらう</translation>
    </message>
    <message>
        <source>R&amp;elax</source>
        <translation>くつろぐ(&amp;E)</translation>
    </message>
    <message>
        <source>Put the feet up for 2 hours</source>
        <translation>2時間ゆっくり足をのばす</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source> Information...</source>
        <translation> 情報...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>This information does not affect the game in any way and is provided purely as a guide to your success.</source>
        <translation>この情報はゲームにまったく影響しないよ。成功への目安として見てね。</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>スコア：</translation>
    </message>
    <message>
        <source>Points are determined by time, happiness etc.</source>
        <translation>ポイントは時間や幸福度などで決まるよ。</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation>プレイ時間：</translation>
    </message>
    <message>
        <source>Time the current game has been open (seconds).</source>
        <translation>今のゲームを開いている時間（秒）。</translation>
    </message>
    <message numerus="yes">
        <source>Playing time: %1 seconds</source>
        <translation>
            <numerusform>プレイ時間：%1秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>評価：</translation>
    </message>
    <message>
        <source>The rating Pimble has given you (1-10).</source>
        <translation>Pimbleからの評価（1〜10）。</translation>
    </message>
    <message>
        <source>Rating: %1</source>
        <translation>評価：%1</translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation>達成率：</translation>
    </message>
    <message>
        <source>You need 100% to finish the game.</source>
        <translation>ゲームクリアには100%が必要。</translation>
    </message>
    <message>
        <source>Percent complete: %1%</source>
        <translation>達成率：%1%</translation>
    </message>
    <message>
        <source>Open Times:</source>
        <translation>起動回数：</translation>
    </message>
    <message>
        <source>How many times you have run Pimbleton</source>
        <translation>Pimbletonを起動した回数</translation>
    </message>
    <message>
        <source>Open times: %1</source>
        <translation>起動回数：%1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pimbleton - made with care by the Pimbleton developers</source>
        <translation>Pimbleton - Pimbleton開発者たちが心をこめて制作</translation>
    </message>
    <message>
        <source>Double-click to meet the makers</source>
        <translation>ダブルクリックで作者に会える</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New/Reset Game</source>
        <translation>新しいゲーム／リセット(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Game Information</source>
        <translation>ゲーム情報(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options / Settings</source>
        <translation>オプション／設定(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit Pimbleton</source>
        <translation>Pimbletonを終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>アクション(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Talk to other Pimble</source>
        <translation>ほかのPimbleと話す(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;own Map</source>
        <translation>町の地図(&amp;O)</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>家に帰る(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Play with Pimble</source>
        <translation>Pimbleと遊ぶ(&amp;P)</translation>
    </message>
    <message>
        <source>Pimble &amp;Statistics</source>
        <translation>Pimbleの統計(&amp;S)</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary...</source>
        <translation>Pimbleの日記(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>難易度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Easy (Normal Mode)</source>
        <translation>簡単（ノーマルモード）(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Hard (Advanced Mode)</source>
        <translation>難しい（上級モード）(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help with Pimble</source>
        <translation>Pimbleのヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Pimbleton on the &amp;Web</source>
        <translation>WebのPimbleton(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About Pimbleton</source>
        <translation>Pimbletonについて(&amp;A)</translation>
    </message>
    <message>
        <source>The sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>A cloud</source>
        <translation>雲</translation>
    </message>
    <message>
        <source>Pimble&apos;s house</source>
        <translation>Pimbleの家</translation>
    </message>
    <message>
        <source>A flower</source>
        <translation>花</translation>
    </message>
    <message>
        <source>A mushroom</source>
        <translation>きのこ</translation>
    </message>
    <message>
        <source>A herb</source>
        <translation>ハーブ</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>寝る</translation>
    </message>
    <message>
        <source>Put Pimble to bed once his day is over</source>
        <translation>1日が終わったらPimbleを寝かせる</translation>
    </message>
    <message>
        <source>Eat</source>
        <translation>食べる</translation>
    </message>
    <message>
        <source>Give Pimble a meal when he is hungry</source>
        <translation>おなかがすいたらPimbleにごはんをあげる</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>話す</translation>
    </message>
    <message>
        <source>Talk to another Pimble over the network</source>
        <translation>ネットワークでほかのPimbleと話す</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Go to the Town Centre</source>
        <translation>町の中心へ行く</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>遊ぶ</translation>
    </message>
    <message>
        <source>Play with Pimble</source>
        <translation>Pimbleと遊ぶ</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>残り時間：</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>残り時間：%1時間</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>日数：</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>日数：%1</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>食べ物：</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>食分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>食べ物：%1食分</numerusform>
        </translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>所持金：</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>所持金：%1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状態：%1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>幸福度：</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>幸福度：%1%</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>仕事：</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>お知らせ：</translation>
    </message>
    <message>
        <source>No current messages.</source>
        <translation>今はお知らせはないよ。</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>仕事：%1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>お知らせ：%1</translation>
    </message>
    <message>
        <source>You have another copy of Pimbleton running at the same time, this copy will automatically close.</source>
        <translation>Pimbletonがすでにもう1つ起動しているから、こっちは自動で閉じるね。</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Pimbletonを使ってくれてありがとう！</translation>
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
        <translation>Pimbletonを作っているのはPimbleton開発者たち。楽しみながらフリーのゲームを作っている小さなグループだよ。Pimbleが、わたしたちと同じくらいきみを楽しませてくれますように。

最新情報とアップデート：
%1

連絡先：
%2</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Thanks for playing Pimbleton</source>
        <translation>Pimbletonで遊んでくれてありがとう</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Pimbleton Options</source>
        <translation> Pimbletonのオプション</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>These settings should only be modified by an adult, for further information... please see Pimble Help or contact the Pimbleton developers.</source>
        <translation>この設定を変えるのは大人だけにしてね。くわしくは…Pimbleのヘルプを見るか、Pimbleton開発者たちに連絡してね。</translation>
    </message>
    <message>
        <source>Window Location</source>
        <translation>ウィンドウの位置</translation>
    </message>
    <message>
        <source>The main window keeps its location on the desktop when you close it.</source>
        <translation>メインウィンドウは、閉じてもデスクトップ上の位置を覚えているよ。</translation>
    </message>
    <message>
        <source>RESET TO CENTER</source>
        <translation>中央に戻す</translation>
    </message>
    <message>
        <source>Move the main window to the centre of the screen</source>
        <translation>メインウィンドウを画面の中央に移す</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>ウィンドウのタイトル</translation>
    </message>
    <message>
        <source>You can rename the main window with a personal name if you wish. Try &quot;Sam&apos;s Pimble&quot;.</source>
        <translation>好きならメインウィンドウに自分だけの名前をつけられるよ。「サムのPimble」なんてどう？</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Give the main window this title</source>
        <translation>メインウィンドウにこのタイトルをつける</translation>
    </message>
    <message>
        <source>The main window now reads... &apos;%1&apos;.</source>
        <translation>メインウィンドウの名前は…「%1」になったよ。</translation>
    </message>
    <message>
        <source>The main window has been reset to Center Screen.</source>
        <translation>メインウィンドウを画面の中央に戻したよ。</translation>
    </message>
</context>
<context>
    <name>frmPlay</name>
    <message>
        <source>It is most probable</source>
        <translation>たぶんそうだね</translation>
    </message>
    <message>
        <source>Definately not.</source>
        <translation>ぜったいにちがう。</translation>
    </message>
    <message>
        <source>Yes, it is most certain.</source>
        <translation>うん、まちがいない。</translation>
    </message>
    <message>
        <source>It is not possible.</source>
        <translation>ありえない。</translation>
    </message>
    <message>
        <source>I am uncertain of the question.</source>
        <translation>質問がよくわからないな。</translation>
    </message>
    <message>
        <source>I am not sure of the answer.</source>
        <translation>答えはわからないな。</translation>
    </message>
    <message>
        <source> Pimble Playtime!</source>
        <translation> Pimbleと遊ぼう！</translation>
    </message>
    <message>
        <source>Magic 8 Ball</source>
        <translation>マジック8ボール</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>質問：</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>答え：</translation>
    </message>
    <message>
        <source>Please ask the Magic 8 Ball a question.</source>
        <translation>マジック8ボールに質問してね。</translation>
    </message>
    <message>
        <source>Ask the Magic 8 Ball</source>
        <translation>マジック8ボールに聞く</translation>
    </message>
    <message>
        <source>Egg Ball</source>
        <translation>エッグボール</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>たまご</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <translation>角度（度）</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>速さ（メートル毎秒）</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>初期化(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation>投げる(&amp;L)</translation>
    </message>
    <message>
        <source>The aim of Egg Ball is to get the Egg over the line. To change the Angle and Speed click and hold your mouse button on the Angle or Speed button. When you are ready, click Launch.</source>
        <translation>エッグボールの目的は、たまごを線の向こうまで飛ばすこと。角度と速さを変えるには、「角度」か「速さ」のボタンをマウスで押したままにしてね。準備ができたら「投げる」をクリック。</translation>
    </message>
    <message>
        <source>You need to ask me a question!</source>
        <translation>質問してくれなきゃ！</translation>
    </message>
    <message>
        <source>You just asked that question!</source>
        <translation>その質問、今聞いたばかりだよ！</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>やった！</translation>
    </message>
    <message>
        <source>You didn&apos;t make it!</source>
        <translation>失敗！</translation>
    </message>
</context>
<context>
    <name>frmReset</name>
    <message>
        <source> Reset Pimble?</source>
        <translation> Pimbleをリセットする？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you wish to reset Pimbleton?</source>
        <translation>本当にPimbletonをリセットする？</translation>
    </message>
    <message>
        <source>By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank Account etc.</source>
        <translation>Pimbletonをリセットすると、仕事、所持金、銀行口座など、保存したものが全部消えるよ。</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Pimble will now end...when you open Pimble again it will be reset.</source>
        <translation>Pimbleをこれで終了するよ…次に開いたときはリセットされてるよ。</translation>
    </message>
</context>
<context>
    <name>frmRob</name>
    <message>
        <source> Oh No!   You&apos;ve been robbed!</source>
        <translation> たいへん！   泥棒だ！</translation>
    </message>
    <message>
        <source>A thief</source>
        <translation>泥棒</translation>
    </message>
    <message>
        <source>A thief stole your wallet!</source>
        <translation>泥棒に財布を盗まれた！</translation>
    </message>
    <message>
        <source>It&apos;s a good idea to keep your money in your bank account so it is safe. Too bad!</source>
        <translation>お金は銀行に預けると安全だよ。残念！</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>OFFICIAL RELEASE 2 - July 17th 1999</source>
        <translation>公式リリース2 - 1999年7月17日</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Pimbletonで遊ぶときはTAHOMAフォントを入れておいてね</translation>
    </message>
    <message>
        <source>Made by the Pimbleton developers</source>
        <translation>制作：Pimbleton開発者たち</translation>
    </message>
    <message>
        <source>Free software, written in C++ with Qt</source>
        <translation>フリーソフトウェア、C++とQtで作成</translation>
    </message>
    <message>
        <source>Click anywhere to begin</source>
        <translation>どこかをクリックしてスタート</translation>
    </message>
    <message>
        <source>Start Pimbleton</source>
        <translation>Pimbletonを始める</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Time Left:</source>
        <translation>残り時間：</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>時間</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours remaining in the current day.</source>
        <translation>今日の残り時間。</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>残り時間：%1時間</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>日数：</translation>
    </message>
    <message>
        <source>Days passed since you began playing.</source>
        <translation>遊び始めてからの日数。</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>日数：%1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>幸福度：</translation>
    </message>
    <message>
        <source>Level of happiness.</source>
        <translation>しあわせの度合い。</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>幸福度：%1%</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>食べ物：</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>食分</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of food you have left.</source>
        <translation>残っている食べ物の量。</translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>食べ物：%1食分</numerusform>
        </translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>仕事：</translation>
    </message>
    <message>
        <source>Your current job description.</source>
        <translation>今の仕事。</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>仕事：%1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>Good, Unhappy or other.</source>
        <translation>良好、不幸せなど。</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状態：%1</translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>所持金：</translation>
    </message>
    <message>
        <source>The amount of money you have to spend.</source>
        <translation>使えるお金。</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>所持金：%1</translation>
    </message>
    <message>
        <source>Bank Account: $</source>
        <translation>銀行口座：</translation>
    </message>
    <message>
        <source>The amount of money in your Bank Account.</source>
        <translation>銀行口座にあるお金。</translation>
    </message>
    <message>
        <source>Bank account: $%1</source>
        <translation>銀行口座：%1</translation>
    </message>
    <message>
        <source>Loans:</source>
        <translation>ローン：</translation>
    </message>
    <message>
        <source>Number of Loans. Maximum being 5.</source>
        <translation>ローンの件数。最大5件。</translation>
    </message>
    <message>
        <source>Loans: %1</source>
        <translation>ローン：%1</translation>
    </message>
    <message>
        <source>Amount Owing: $</source>
        <translation>借金：</translation>
    </message>
    <message>
        <source>The amount owing to the bank including interest.</source>
        <translation>利息を含めた、銀行への借金。</translation>
    </message>
    <message>
        <source>Amount owing: $%1</source>
        <translation>借金：%1</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>家賃の未払い：</translation>
    </message>
    <message>
        <source>Amount of interest owing.</source>
        <translation>未払いの利息。</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>家賃の未払い：%1</translation>
    </message>
    <message>
        <source>Rent per week $</source>
        <translation>家賃（週）：</translation>
    </message>
    <message>
        <source>Amount of rent payable each week.</source>
        <translation>毎週払う家賃。</translation>
    </message>
    <message>
        <source>Rent per week: $%1</source>
        <translation>家賃（週）：%1</translation>
    </message>
    <message>
        <source> Pimble Statistics</source>
        <translation> Pimbleの統計</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Complete Pimble Statistics</source>
        <translation>Pimbleの統計すべて</translation>
    </message>
</context>
<context>
    <name>frmTalk</name>
    <message>
        <source> Pimble Communication</source>
        <translation> Pimble通信</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Communication Centre</source>
        <translation>Pimble通信センターへようこそ</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer</source>
        <translation>Pimbleのパソコン</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>吹き出し</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>きみの名前：</translation>
    </message>
    <message>
        <source>Other ID:</source>
        <translation>相手のID：</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>切断(&amp;D)</translation>
    </message>
    <message>
        <source>Status / Information</source>
        <translation>状態／情報</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>NOT CONNECTED</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>CONNECTED!</source>
        <translation>接続したよ！</translation>
    </message>
    <message>
        <source>Pimble&apos;s ID:</source>
        <translation>PimbleのID：</translation>
    </message>
    <message>
        <source>Messages Sent:</source>
        <translation>送信数：</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Type your message in here</source>
        <translation>ここにメッセージを入力してね</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>You need to enter your name!</source>
        <translation>名前を入力してね！</translation>
    </message>
    <message>
        <source>You need to enter the other person&apos;s ID number!</source>
        <translation>相手のID番号を入力してね！</translation>
    </message>
    <message>
        <source>You are not connected!</source>
        <translation>接続してないよ！</translation>
    </message>
    <message>
        <source>Pimble couldn&apos;t send that to the other computer. Check the other ID and the network, then try again.</source>
        <translation>相手のパソコンに送れなかったよ。相手のIDとネットワークを確かめて、もう一度やってみてね。</translation>
    </message>
    <message>
        <source>Pimble can&apos;t find the computer called &quot;%1&quot;. Check the other ID and try again.</source>
        <translation>「%1」というパソコンが見つからないよ。相手のIDを確かめて、もう一度やってみてね。</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer has received an unknown error!</source>
        <translation>Pimbleのパソコンで不明なエラーが起きたよ！</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>NO CONNECTION</source>
        <translation>接続なし</translation>
    </message>
</context>
<context>
    <name>frmWOW</name>
    <message>
        <source> Congratulations!</source>
        <translation> おめでとう！</translation>
    </message>
    <message>
        <source>A trophy</source>
        <translation>トロフィー</translation>
    </message>
    <message>
        <source>You have been working at the CIRCUS for a very long time! Please accept an award from us for your service.</source>
        <translation>CIRCUSでとても長く働いてくれたね！感謝のしるしに、この賞を受け取って。</translation>
    </message>
    <message>
        <source>$5000 GIFT!</source>
        <translation>$5000のプレゼント！</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>所持金：</translation>
    </message>
</context>
<context>
    <name>frmWeb</name>
    <message>
        <source>The website</source>
        <translation>Webサイト</translation>
    </message>
    <message>
        <source>You can always get updates from our Website, up-to-date information on our products and services, and information on new products. The address is below...</source>
        <translation>わたしたちのWebサイトでは、いつでもアップデートや、製品とサービスの最新情報、新製品の情報が手に入るよ。アドレスは下のとおり...</translation>
    </message>
    <message>
        <source>Website address</source>
        <translation>Webサイトのアドレス</translation>
    </message>
    <message>
        <source>If that address cannot be reached, the same pages are kept at:
%1</source>
        <translation>このアドレスにつながらないときは、同じページがここにもあるよ：
%1</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>1. Get a job: press Map, go to EZI CLEANING SERVICE and click &apos;Interview&apos;. Each click on &apos;Work&apos; earns an hour&apos;s wage.</source>
        <translation>1. 仕事を見つけよう：「地図」を押してEZI CLEANING SERVICEに行き、「面接」をクリック。「働く」を1回クリックするごとに1時間分の給料がもらえる。</translation>
    </message>
    <message>
        <source>2. Buy groceries at the LOCAL STORE before Pimble gets hungry, then press Eat.</source>
        <translation>2. Pimbleがお腹をすかせる前にLOCAL STOREで食料品を買って、「食べる」を押そう。</translation>
    </message>
    <message>
        <source>3. Short of money? The LOCAL BANK lends you $1000.</source>
        <translation>3. お金が足りない？LOCAL BANKが$1000貸してくれるよ。</translation>
    </message>
    <message>
        <source> Welcome to Pimbleton</source>
        <translation> Pimbletonへようこそ</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Welcome! Pimble starts with no money, and he gets hungry within a few minutes.</source>
        <translation>ようこそ！Pimbleは一文無しでスタート。数分でお腹がすいてしまうよ。</translation>
    </message>
    <message>
        <source>&amp;Let&apos;s go!</source>
        <translation>はじめよう(&amp;L)</translation>
    </message>
</context>
<context>
    <name>frmWork</name>
    <message>
        <source> Welcome to the Town Centre</source>
        <translation> 町の中心へようこそ</translation>
    </message>
    <message>
        <source>Circus face</source>
        <translation>ピエロの顔</translation>
    </message>
    <message>
        <source>Banknote</source>
        <translation>お札</translation>
    </message>
    <message>
        <source>Factory building</source>
        <translation>工場の建物</translation>
    </message>
    <message>
        <source>House</source>
        <translation>家</translation>
    </message>
    <message>
        <source>Red building</source>
        <translation>赤い建物</translation>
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
        <translation>自宅</translation>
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
        <translation>買い物袋</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>パソコン</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>木</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>湖</translation>
    </message>
    <message>
        <source>DISCOUNT ELECTRIC</source>
        <translation>DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Please choose a place to visit.</source>
        <translation>行きたい場所を選んでね。</translation>
    </message>
    <message>
        <source>The lake is not available to the public at the moment.</source>
        <translation>湖は今、一般には開放されていないよ。</translation>
    </message>
    <message>
        <source>&amp;Return..</source>
        <translation>戻る(&amp;R)..</translation>
    </message>
    <message>
        <source>No time left to go for a new job!</source>
        <translation>新しい仕事を探しに行く時間はもうないよ！</translation>
    </message>
</context>
<context>
    <name>frmYear</name>
    <message>
        <source> One year milestone...</source>
        <translation> 1周年...</translation>
    </message>
    <message>
        <source>A gift</source>
        <translation>プレゼント</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>おめでとう！</translation>
    </message>
    <message>
        <source>Congratulations on your one year milestone! I hope you will continue to make Pimble&apos;s life happy!</source>
        <translation>1周年おめでとう！これからもPimbleを幸せにしてあげてね！</translation>
    </message>
    <message>
        <source>Please accept a gift of $5000 from your next door neighbour for being such a good friend!</source>
        <translation>いい友だちでいてくれたお礼に、おとなりさんから$5000のプレゼントだよ。受け取ってね！</translation>
    </message>
</context>
</TS>
