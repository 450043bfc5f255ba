<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Bank</name>
    <message>
        <source>Please type the amount as a number of dollars, such as %1, using only the digits 0 to 9 and at most one decimal point.</source>
        <translation>Digite o valor em dólares, por exemplo %1, usando só os dígitos de 0 a 9 e no máximo um ponto decimal.</translation>
    </message>
    <message>
        <source>You cannot pay a negative amount. Please type how many dollars you would like to pay.</source>
        <translation>Você não pode pagar um valor negativo. Digite quantos dólares você quer pagar.</translation>
    </message>
    <message>
        <source>You do not have that much money!</source>
        <translation>Você não tem todo esse dinheiro!</translation>
    </message>
    <message>
        <source>You only have $%1 in your %2!</source>
        <translation>Você só deve $&#xa0;%1 %2!</translation>
    </message>
    <message>
        <source>You do not have $100 to deposit!</source>
        <translation>Você não tem $&#xa0;100 para depositar!</translation>
    </message>
    <message>
        <source>Pimble deposited $100.</source>
        <translation>O Pimble depositou $&#xa0;100.</translation>
    </message>
    <message>
        <source>You do not have $100 in your account sir.</source>
        <translation>Você não tem $&#xa0;100 na sua conta.</translation>
    </message>
    <message>
        <source>Pimble withdrew $100.</source>
        <translation>O Pimble sacou $&#xa0;100.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of loans, you cannot borrow any more money.</source>
        <translation>Você já tem o máximo de empréstimos, não pode pegar mais dinheiro emprestado.</translation>
    </message>
    <message>
        <source>Your loan has been accepted. Total amount payable $%1</source>
        <translation>Seu empréstimo foi aprovado. Valor total a pagar: $&#xa0;%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 loans. You owe $%2. Interest is calculated when you sleep.</source>
        <translation>
            <numerusform>Você tem %1 empréstimo. Você deve $&#xa0;%2. Os juros são calculados quando você dorme.</numerusform>
            <numerusform>Você tem %1 empréstimos. Você deve $&#xa0;%2. Os juros são calculados quando você dorme.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have any loans at the moment.</source>
        <translation>Você não tem nenhum empréstimo no momento.</translation>
    </message>
    <message>
        <source>How much would you like to pay off your loan?</source>
        <translation>Quanto você quer pagar do seu empréstimo?</translation>
    </message>
    <message>
        <source>Pay money off loan...</source>
        <translation>Pagar o empréstimo...</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>no empréstimo</translation>
    </message>
    <message>
        <source>Your loan has been finalised...thankyou for using the LOCAL BANK!</source>
        <translation>Seu empréstimo está quitado... obrigado por usar o LOCAL BANK!</translation>
    </message>
    <message>
        <source>You now have $%1 left to pay off</source>
        <translation>Agora faltam $&#xa0;%1 para pagar</translation>
    </message>
    <message>
        <source>You do not owe any rent at the moment!</source>
        <translation>Você não deve aluguel no momento!</translation>
    </message>
    <message>
        <source>How much would you like to pay off your rent account?</source>
        <translation>Quanto você quer pagar na sua conta do aluguel?</translation>
    </message>
    <message>
        <source>Pay money into rent account...</source>
        <translation>Pagar na conta do aluguel...</translation>
    </message>
    <message>
        <source>rent account</source>
        <translation>na conta do aluguel</translation>
    </message>
    <message>
        <source>Your rent is now paid in full. Thankyou!</source>
        <translation>Seu aluguel está pago. Obrigado!</translation>
    </message>
    <message>
        <source>You now have $%1 owing in your rent account.</source>
        <translation>Agora você deve $&#xa0;%1 na sua conta do aluguel.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>&amp;Return...</source>
        <translation>&amp;Voltar...</translation>
    </message>
</context>
<context>
    <name>DesktopNotices</name>
    <message>
        <source>Give him a meal, or the game ends.</source>
        <translation>Dê comida a ele, ou o jogo acaba.</translation>
    </message>
    <message>
        <source>Cheer him up, or the game ends.</source>
        <translation>Anime o Pimble, ou o jogo acaba.</translation>
    </message>
    <message>
        <source>Clean his home, or the game ends.</source>
        <translation>Limpe a casa dele, ou o jogo acaba.</translation>
    </message>
    <message>
        <source>Show Pimble</source>
        <translation>Mostrar o Pimble</translation>
    </message>
    <message>
        <source>Pay it at the LOCAL BANK before the next rent falls due.</source>
        <translation>Pague no LOCAL BANK antes de vencer o próximo aluguel.</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Still playing</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Went hungry</source>
        <translation>Passou fome</translation>
    </message>
    <message>
        <source>Too unhappy</source>
        <translation>Triste demais</translation>
    </message>
    <message>
        <source>Home too dirty</source>
        <translation>Casa suja demais</translation>
    </message>
    <message>
        <source>Evicted for rent</source>
        <translation>Despejado pelo aluguel</translation>
    </message>
    <message>
        <source>Seized by the bank</source>
        <translation>Confiscado pelo banco</translation>
    </message>
    <message>
        <source>Ran out of cash</source>
        <translation>Ficou sem dinheiro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciado</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Ilegível</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>a pasta %1 não pode ser criada</translation>
    </message>
    <message>
        <source>the file %1 was written by a newer Pimbleton</source>
        <translation>o arquivo %1 foi escrito por um Pimbleton mais novo</translation>
    </message>
    <message>
        <source>the file %1 is read-only and of an older kind</source>
        <translation>o arquivo %1 é somente leitura e de um tipo antigo</translation>
    </message>
    <message>
        <source>the file %1 cannot be used and cannot be put aside</source>
        <translation>o arquivo %1 não pode ser usado nem deixado de lado</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary was damaged. It has been put aside as %1, and a new diary begins today.</source>
        <translation>O diário do Pimble estava danificado. Ele foi deixado de lado como %1, e um diário novo começa hoje.</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary could not be written the way Pimbleton keeps it. It has been put aside as %1, and a new diary begins today.</source>
        <translation>O diário do Pimble não podia ser escrito do jeito que o Pimbleton o mantém. Ele foi deixado de lado como %1, e um diário novo começa hoje.</translation>
    </message>
    <message>
        <source>Pimble&apos;s diary cannot keep the story of this game: %1. You can go on playing; the diary misses what happens until it can be written again.</source>
        <translation>O diário do Pimble não consegue guardar a história deste jogo: %1. Você pode continuar jogando; o diário perde o que acontecer até poder ser escrito de novo.</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>o arquivo %1 é somente leitura</translation>
    </message>
    <message>
        <source>another program is using the file %1</source>
        <translation>outro programa está usando o arquivo %1</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <translation>o disco onde está %1 está cheio</translation>
    </message>
    <message>
        <source>the file %1 may not be written</source>
        <translation>o arquivo %1 não pode ser gravado</translation>
    </message>
    <message>
        <source>the file %1 is damaged</source>
        <translation>o arquivo %1 está danificado</translation>
    </message>
    <message>
        <source>the file %1 is not laid out as Pimbleton keeps it</source>
        <translation>o arquivo %1 não está organizado do jeito que o Pimbleton o mantém</translation>
    </message>
    <message>
        <source>the file %1 cannot be read or written</source>
        <translation>o arquivo %1 não pode ser lido nem gravado</translation>
    </message>
</context>
<context>
    <name>DiaryGamesModel</name>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Best job</source>
        <translation>Melhor emprego</translation>
    </message>
    <message>
        <source>Done %</source>
        <translation>Concluído %</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Como terminou</translation>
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
        <translation>Não sobrou tempo para uma entrevista!</translation>
    </message>
    <message>
        <source>I&apos;m sorry but your not suitable for this position!</source>
        <translation>Sinto muito, mas você não serve para este cargo!</translation>
    </message>
    <message>
        <source>There is no time left to work!</source>
        <translation>Não sobrou tempo para trabalhar!</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Pimbleton cannot save your game: the disk is full. The file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Make room on the disk: Pimbleton keeps trying to save.</source>
        <translation>O Pimbleton não consegue salvar seu jogo: o disco está cheio. O arquivo %1 não pode ser gravado. Você pode continuar jogando, mas o que acontecer daqui em diante pode se perder quando o Pimbleton fechar. Libere espaço no disco: o Pimbleton continua tentando salvar.</translation>
    </message>
    <message>
        <source>Pimbleton cannot save your game: the file %1 cannot be written. You can go on playing, but what happens from now on may be lost when Pimbleton ends. Check that the file and its folder may be written to.</source>
        <translation>O Pimbleton não consegue salvar seu jogo: o arquivo %1 não pode ser gravado. Você pode continuar jogando, mas o que acontecer daqui em diante pode se perder quando o Pimbleton fechar. Verifique se o arquivo e a pasta dele permitem gravação.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Obrigado por usar o Pimbleton!</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>The rent is due.</source>
        <translation>O aluguel venceu.</translation>
    </message>
    <message>
        <source>Pimble is hungry!</source>
        <translation>O Pimble está com fome!</translation>
    </message>
    <message>
        <source>Pimble is unhappy!</source>
        <translation>O Pimble está triste!</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty!</source>
        <translation>A casa do Pimble está suja!</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>há outra coisa no lugar do arquivo</translation>
    </message>
    <message>
        <source>Pimbleton is not allowed to read it</source>
        <translation>o Pimbleton não tem permissão para lê-lo</translation>
    </message>
    <message>
        <source>the disk could not read it</source>
        <translation>o disco não conseguiu lê-lo</translation>
    </message>
    <message>
        <source>Pimbleton cannot read your saved game in the file %1: %2.

Nothing has been changed: Pimbleton leaves the file as it is and will now close. Once the file can be read again, Pimble carries on where he was. To begin a new game instead, move the file away.</source>
        <translation>O Pimbleton não consegue ler seu jogo salvo no arquivo %1: %2.

Nada foi alterado: o Pimbleton deixa o arquivo como está e vai fechar agora. Quando o arquivo puder ser lido de novo, o Pimble continua de onde parou. Para começar um jogo novo, tire o arquivo de lá.</translation>
    </message>
    <message>
        <source>Hard mode selected.</source>
        <translation>Modo difícil escolhido.</translation>
    </message>
    <message>
        <source>Easy mode selected.</source>
        <translation>Modo fácil escolhido.</translation>
    </message>
    <message>
        <source>Your rent is now due...please visit the bank and pay.</source>
        <translation>Seu aluguel venceu... vá ao banco e pague, por favor.</translation>
    </message>
    <message>
        <source>Im not hungry at the moment.</source>
        <translation>Não estou com fome agora.</translation>
    </message>
    <message>
        <source>You do not have any food! Please visit the LOCAL STORE and buy some.</source>
        <translation>Você não tem comida! Vá à LOCAL STORE e compre alguma coisa.</translation>
    </message>
    <message>
        <source>MMM Yum! Thankyou!</source>
        <translation>Hummm, que delícia! Obrigado!</translation>
    </message>
    <message>
        <source>It&apos;s not time for me to sleep yet!</source>
        <translation>Ainda não está na hora de dormir!</translation>
    </message>
    <message>
        <source>Pimble doesn&apos;t have a computer, so he can&apos;t talk.</source>
        <translation>O Pimble não tem computador, então não pode conversar.</translation>
    </message>
    <message>
        <source>You have not paid your rent so you have been kicked out of your home.</source>
        <translation>Você não pagou o aluguel e foi despejado de casa.</translation>
    </message>
    <message>
        <source>You have not finalised your loan so the bank has taken everything you own.</source>
        <translation>Você não quitou seu empréstimo e o banco tomou tudo o que você tinha.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>You don&apos;t have time left to clean!</source>
        <translation>Você não tem mais tempo para limpar!</translation>
    </message>
    <message>
        <source>You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.</source>
        <translation>Você não tem produto de limpeza, vá à EZI CLEANING SERVICE e compre um pouco.</translation>
    </message>
    <message>
        <source>Wow! What a difference a little cleaning solution does!</source>
        <translation>Uau! Que diferença faz um pouco de produto de limpeza!</translation>
    </message>
    <message>
        <source>You haven&apos;t ordered the cleaning service, please visit EZI CLEANING SERVICE.</source>
        <translation>Você não contratou a faxina, vá à EZI CLEANING SERVICE.</translation>
    </message>
    <message>
        <source>Wow! They did a fantastic job!</source>
        <translation>Uau! Eles fizeram um trabalho fantástico!</translation>
    </message>
    <message>
        <source>You don&apos;t have time to relax!</source>
        <translation>Você não tem tempo para relaxar!</translation>
    </message>
    <message>
        <source>Ahhhh....that&apos;s much better</source>
        <translation>Ahhhh.... bem melhor assim</translation>
    </message>
</context>
<context>
    <name>JobLadder</name>
    <message>
        <source>Cleaner</source>
        <translation>Faxineiro</translation>
    </message>
    <message>
        <source>Register Operator</source>
        <translation>Operador de Caixa</translation>
    </message>
    <message>
        <source>Line Supervisor</source>
        <translation>Supervisor de Linha</translation>
    </message>
    <message>
        <source>Assistant Manager</source>
        <translation>Gerente Assistente</translation>
    </message>
    <message>
        <source>Bank Manager</source>
        <translation>Gerente de Banco</translation>
    </message>
    <message>
        <source>Professional Performer</source>
        <translation>Artista de Circo</translation>
    </message>
    <message>
        <source>Congratulations! You got the Job! We pay $%1 per hour.</source>
        <translation>Parabéns! Você conseguiu o emprego! Pagamos $&#xa0;%1 por hora.</translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation>DESEMPREGADO</translation>
    </message>
</context>
<context>
    <name>Mood</name>
    <message>
        <source>Pimble is very hungry</source>
        <translation>O Pimble está com muita fome</translation>
    </message>
    <message>
        <source>Pimble is hungry</source>
        <translation>O Pimble está com fome</translation>
    </message>
    <message>
        <source>Pimble is very unhappy</source>
        <translation>O Pimble está muito triste</translation>
    </message>
    <message>
        <source>Pimble is unhappy</source>
        <translation>O Pimble está triste</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is very dirty</source>
        <translation>A casa do Pimble está muito suja</translation>
    </message>
    <message>
        <source>Pimble&apos;s home is dirty</source>
        <translation>A casa do Pimble está suja</translation>
    </message>
    <message>
        <source>Pimble is tired</source>
        <translation>O Pimble está cansado</translation>
    </message>
    <message>
        <source>Pimble is delighted</source>
        <translation>O Pimble está radiante</translation>
    </message>
    <message>
        <source>Pimble is content</source>
        <translation>O Pimble está contente</translation>
    </message>
    <message>
        <source>%1 - 1 second left</source>
        <translation>%1 - falta 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %2 seconds left</source>
        <translation>
            <numerusform>%1 - falta %2 segundo</numerusform>
            <numerusform>%1 - faltam %2 segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PauseWindow</name>
    <message>
        <source> Paused</source>
        <translation> Pausado</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Pimble is waiting for you</source>
        <translation>O Pimble está esperando você</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Continuar jogando</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Pimble now has a computer! You can communicate with your friends!</source>
        <translation>Agora o Pimble tem um computador! Você pode conversar com seus amigos!</translation>
    </message>
    <message>
        <source>You already have a computer Pimble!</source>
        <translation>Você já tem um computador, Pimble!</translation>
    </message>
    <message>
        <source>Fridge</source>
        <translation>Geladeira</translation>
    </message>
    <message>
        <source>Pimble now has a fridge! You can store food safely in there.</source>
        <translation>Agora o Pimble tem uma geladeira! A comida fica bem guardada nela.</translation>
    </message>
    <message>
        <source>You already have a fridge Pimble!</source>
        <translation>Você já tem uma geladeira, Pimble!</translation>
    </message>
    <message>
        <source>Washing Machine</source>
        <translation>Máquina de Lavar</translation>
    </message>
    <message>
        <source>Pimble now has a Washing Machine! Clean clothes make you happy and healthy.</source>
        <translation>Agora o Pimble tem uma máquina de lavar! Roupa limpa deixa você feliz e saudável.</translation>
    </message>
    <message>
        <source>You already have a Washing Machine Pimble!</source>
        <translation>Você já tem uma máquina de lavar, Pimble!</translation>
    </message>
    <message>
        <source>Purchase Solution @</source>
        <translation>Comprar produto @</translation>
    </message>
    <message>
        <source>Pimble purchased Cleaning Solution.</source>
        <translation>O Pimble comprou produto de limpeza.</translation>
    </message>
    <message>
        <source>Home Service @</source>
        <translation>Faxina em casa @</translation>
    </message>
    <message>
        <source>Pimble purchased Home Service.</source>
        <translation>O Pimble contratou a faxina em casa.</translation>
    </message>
    <message>
        <source>Purchase Groceries @</source>
        <translation>Comprar comida @</translation>
    </message>
    <message>
        <source>Pimble purchased groceries.</source>
        <translation>O Pimble fez compras no mercado.</translation>
    </message>
    <message>
        <source>Because you don&apos;t have a fridge, most of your food has perished.</source>
        <translation>Como você não tem geladeira, quase toda a sua comida estragou.</translation>
    </message>
    <message>
        <source>Purchase Magazine @</source>
        <translation>Comprar revista @</translation>
    </message>
    <message>
        <source>Pimble purchased a magazine.</source>
        <translation>O Pimble comprou uma revista.</translation>
    </message>
    <message>
        <source>Purchase Lollies @</source>
        <translation>Comprar balas @</translation>
    </message>
    <message>
        <source>MMM Yum!</source>
        <translation>Hummm, que delícia!</translation>
    </message>
    <message>
        <source>Watch the Circus</source>
        <translation>Ver o circo</translation>
    </message>
    <message>
        <source>That was fantastic!</source>
        <translation>Foi fantástico!</translation>
    </message>
    <message>
        <source>You do not have enough money to watch the circus.</source>
        <translation>Você não tem dinheiro suficiente para ver o circo.</translation>
    </message>
    <message>
        <source>Buy Fairy Floss</source>
        <translation>Algodão-doce</translation>
    </message>
    <message>
        <source>You do not have enough money to purchase that.</source>
        <translation>Você não tem dinheiro suficiente para comprar isso.</translation>
    </message>
</context>
<context>
    <name>StatusField</name>
    <message>
        <source>Good</source>
        <translation>Bem</translation>
    </message>
    <message>
        <source>Hungry!</source>
        <translation>Fome!</translation>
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
        <translation>falta 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours left</source>
        <translation>
            <numerusform>falta %1 hora</numerusform>
            <numerusform>faltam %1 horas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - %2 - $%3 funds</source>
        <translation>%1 - %2 - dinheiro: $&#xa0;%3</translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>An egg</source>
        <translation>Um ovo</translation>
    </message>
    <message>
        <source>The virtual pet who lives on your desktop</source>
        <translation>O bichinho virtual da sua área de trabalho</translation>
    </message>
</context>
<context>
    <name>Workplace</name>
    <message>
        <source> Welcome to LILYPILY CIRCUS</source>
        <translation> Bem-vindo ao LILYPILY CIRCUS</translation>
    </message>
    <message>
        <source>Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a ticket?</source>
        <translation>Bem-vindo ao LILYPILY CIRCUS! Temos espetáculos o dia todo, todos os dias! Que tal comprar um ingresso?</translation>
    </message>
    <message>
        <source>Circus tent</source>
        <translation>Lona de circo</translation>
    </message>
    <message>
        <source> Welcome to EZI CLEANING SERVICE</source>
        <translation> Bem-vindo à EZI CLEANING SERVICE</translation>
    </message>
    <message>
        <source>Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution for only $17.95!</source>
        <translation>Olá! Bem-vindo à EZI CLEANING SERVICE. Temos produto de limpeza para a casa por apenas $&#xa0;17,95!</translation>
    </message>
    <message>
        <source>Cleaning sponge</source>
        <translation>Esponja</translation>
    </message>
    <message>
        <source> Welcome to DISCOUNT ELECTRIC</source>
        <translation> Bem-vindo à DISCOUNT ELECTRIC</translation>
    </message>
    <message>
        <source>Good Day Sir, We have extremely cheap appliances for your home! Borrow money if you can because these prices can&apos;t last!</source>
        <translation>Bom dia! Temos eletrodomésticos baratíssimos para a sua casa! Pegue dinheiro emprestado se puder, porque esses preços não vão durar!</translation>
    </message>
    <message>
        <source>Electric plug</source>
        <translation>Tomada</translation>
    </message>
    <message>
        <source> Welcome to THE FACTORY</source>
        <translation> Bem-vindo à THE FACTORY</translation>
    </message>
    <message>
        <source>Hello Sir, how can we help you today? If you have any questions don&apos;t hesitate to ask me.</source>
        <translation>Olá! Como podemos ajudar você hoje? Se tiver alguma pergunta, pode falar comigo.</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>A fábrica</translation>
    </message>
    <message>
        <source> Welcome to the LOCAL STORE</source>
        <translation> Bem-vindo à LOCAL STORE</translation>
    </message>
    <message>
        <source>Hello! Welcome to the LOCAL STORE. We have banana&apos;s on sale this week for 99c per kilo!</source>
        <translation>Olá! Bem-vindo à LOCAL STORE. Esta semana temos banana em promoção por 99 centavos o quilo!</translation>
    </message>
    <message>
        <source>Shopping cart</source>
        <translation>Carrinho de compras</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Entrevista...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Trabalhar</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About Pimbleton</source>
        <translation> Sobre o Pimbleton</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Instale a fonte TAHOMA para jogar Pimbleton</translation>
    </message>
    <message>
        <source>Made with care by the Pimbleton developers</source>
        <translation>Feito com carinho pelos desenvolvedores do Pimbleton</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>The Pimbleton developers</source>
        <translation>Os desenvolvedores do Pimbleton</translation>
    </message>
    <message>
        <source>Graphics / Design</source>
        <translation>Gráficos / Design</translation>
    </message>
    <message>
        <source>The Pimbleton developers
Pictures: Twemoji, CC-BY 4.0</source>
        <translation>Os desenvolvedores do Pimbleton
Imagens: Twemoji, CC-BY 4.0</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testes</translation>
    </message>
    <message>
        <source>Special Thanks</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Everyone who plays Pimbleton</source>
        <translation>Todo mundo que joga Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmBank</name>
    <message>
        <source> Welcome to the LOCAL BANK</source>
        <translation> Bem-vindo ao LOCAL BANK</translation>
    </message>
    <message>
        <source>The LOCAL BANK</source>
        <translation>O LOCAL BANK</translation>
    </message>
    <message>
        <source>Hello and welcome to the LOCAL BANK. Your first loan is Interest Free for the first day! Interest is calculated daily afterwards.</source>
        <translation>Olá e bem-vindo ao LOCAL BANK. Seu primeiro empréstimo não tem juros no primeiro dia! Depois, os juros são calculados todo dia.</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depositar</translation>
    </message>
    <message>
        <source>Put $100 of Pimble&apos;s funds into his account</source>
        <translation>Colocar $&#xa0;100 do dinheiro do Pimble na conta dele</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Sacar</translation>
    </message>
    <message>
        <source>Take $100 out of Pimble&apos;s account</source>
        <translation>Tirar $&#xa0;100 da conta do Pimble</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Empréstimo</translation>
    </message>
    <message>
        <source>Borrow $1000 from the bank (at most five loans)</source>
        <translation>Pegar $&#xa0;1000 emprestados do banco (no máximo cinco empréstimos)</translation>
    </message>
    <message>
        <source>Current Rate</source>
        <translation>Taxa atual</translation>
    </message>
    <message>
        <source>Current rate: %1%</source>
        <translation>Taxa atual: %1%</translation>
    </message>
    <message>
        <source>Loan Information</source>
        <translation>Info dos empréstimos</translation>
    </message>
    <message>
        <source>How many loans Pimble has and how much he owes</source>
        <translation>Quantos empréstimos o Pimble tem e quanto ele deve</translation>
    </message>
    <message>
        <source>Pay money into Loan</source>
        <translation>Pagar empréstimo</translation>
    </message>
    <message>
        <source>Pay money off Pimble&apos;s loans</source>
        <translation>Pagar parte dos empréstimos do Pimble</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Aluguel devido:</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Aluguel devido: %1</translation>
    </message>
    <message>
        <source>Pay money in Rent Account</source>
        <translation>Pagar o aluguel</translation>
    </message>
    <message>
        <source>Pay the rent Pimble owes</source>
        <translation>Pagar o aluguel que o Pimble deve</translation>
    </message>
    <message>
        <source>Account: $</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>Account: $%1</source>
        <translation>Conta: %1</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Dinheiro:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Dinheiro: %1</translation>
    </message>
    <message>
        <source>&amp;Interview...</source>
        <translation>&amp;Entrevista...</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Trabalhar</translation>
    </message>
</context>
<context>
    <name>frmCircus</name>
    <message>
        <source>Circus light</source>
        <translation>Luz do circo</translation>
    </message>
</context>
<context>
    <name>frmCleaner</name>
    <message>
        <source>Home Service cleans your home without fuss!</source>
        <translation>Faxina em casa: tudo limpo sem esforço!</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Funds</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Felicidade</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Cleanliness</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source> Pimble&apos;s Diary</source>
        <translation> Diário do Pimble</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Pimble&apos;s Diary</source>
        <translation>Diário do Pimble</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Funds $</source>
        <translation>Dinheiro ($)</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Hall da Fama</translation>
    </message>
    <message>
        <source>Each night Pimble sleeps, a page of this game is written here.</source>
        <translation>Cada noite que o Pimble dorme, uma página deste jogo é escrita aqui.</translation>
    </message>
</context>
<context>
    <name>frmEnd</name>
    <message>
        <source> Game Over</source>
        <translation> Fim de jogo</translation>
    </message>
    <message>
        <source>Pimble is sad</source>
        <translation>O Pimble está triste</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIM DE JOGO</translation>
    </message>
    <message>
        <source>You have neglected Pimble and because of this he has gone to find a new owner. If you really want him to come back to you, click &apos;RESTART&apos; and he will give you another chance. If you wish to return to Windows, click &apos;EXIT&apos;</source>
        <translation>Você não cuidou bem do Pimble e por isso ele foi procurar um novo dono. Se você quer mesmo que ele volte, clique em “RECOMEÇAR” e ele vai te dar outra chance. Se quiser voltar para a área de trabalho, clique em “SAIR”</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Recomeçar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton!</source>
        <translation>Obrigado por jogar Pimbleton!</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary</source>
        <translation>&amp;Diário do Pimble</translation>
    </message>
    <message>
        <source>Pimble went hungry for too long: he had nothing to eat.</source>
        <translation>O Pimble passou fome por tempo demais: não tinha nada para comer.</translation>
    </message>
    <message>
        <source>Pimble was unhappy for too long: nothing cheered him up.</source>
        <translation>O Pimble ficou triste por tempo demais: nada o animou.</translation>
    </message>
    <message>
        <source>Pimble&apos;s home stayed dirty for too long: nobody cleaned it.</source>
        <translation>A casa do Pimble ficou suja por tempo demais: ninguém a limpou.</translation>
    </message>
    <message>
        <source>Pimble was evicted: the rent was not paid in time.</source>
        <translation>O Pimble foi despejado: o aluguel não foi pago a tempo.</translation>
    </message>
    <message>
        <source>The LOCAL BANK seized everything: Pimble owed it more than $10000.</source>
        <translation>O LOCAL BANK tomou tudo: o Pimble devia a ele mais de $&#xa0;10000.</translation>
    </message>
    <message>
        <source>Pimble ran out of cash: his funds fell below $0.</source>
        <translation>O Pimble ficou sem dinheiro: o saldo dele caiu abaixo de $&#xa0;0.</translation>
    </message>
</context>
<context>
    <name>frmFactory</name>
    <message>
        <source>THE FACTORY does not offer any services it just manufactures confectionary. If you would like to apply for a job...you need to have an interview with the Manager.</source>
        <translation>A THE FACTORY não oferece nenhum serviço, ela só fabrica doces. Se você quer se candidatar a um emprego... precisa fazer uma entrevista com o gerente.</translation>
    </message>
</context>
<context>
    <name>frmFinish</name>
    <message>
        <source> Congratulations...</source>
        <translation> Parabéns...</translation>
    </message>
    <message>
        <source>Fantastic!</source>
        <translation>Fantástico!</translation>
    </message>
    <message>
        <source>You have succeeded! Pimble has made it to the top! Not only does he have a great job, but also a great master, thankyou for looking after Pimble.</source>
        <translation>Você conseguiu! O Pimble chegou ao topo! Além de um ótimo emprego, ele tem um ótimo dono. Obrigado por cuidar do Pimble.</translation>
    </message>
    <message>
        <source>You can keep playing Pimble, because your score can always be improved. Send the score below to the Pimbleton developers by e-mail and we will send you our hints and tips.</source>
        <translation>Você pode continuar jogando com o Pimble, porque seus pontos sempre podem melhorar. Mande os pontos abaixo por e-mail para os desenvolvedores do Pimbleton e nós mandaremos nossas dicas e truques.</translation>
    </message>
    <message>
        <source>THANKYOU FOR PLAYING!</source>
        <translation>OBRIGADO POR JOGAR!</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>PONTOS:</translation>
    </message>
    <message>
        <source>Balloons</source>
        <translation>Balões</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Aim of the Game
The aim of the game is to get a job, earn money and be happy and content.</source>
        <translation>Objetivo do jogo
O objetivo do jogo é arrumar um emprego, ganhar dinheiro e ser feliz e contente.</translation>
    </message>
    <message>
        <source>What do I do?
In order to succeed you to to first get a job. To get a job you must have an interview. You can get a job at any of the buildings in town, just click on a store/service and then &apos;Interview&apos;. If you are accepted you will then be able to work. Each time you click the &apos;Work&apos; button an hour of time will be used and the wage will be directly paid to you in cash. However the more you work, the more unhappy you become.</source>
        <translation>O que eu faço?
Para se dar bem, primeiro você precisa de um emprego. Para conseguir um emprego, você tem que fazer uma entrevista. Você pode trabalhar em qualquer prédio da cidade: é só clicar numa loja ou serviço e depois em “Entrevista”. Se for aceito, você vai poder trabalhar. Cada vez que você clica no botão “Trabalhar”, uma hora é usada e o salário é pago na hora, em dinheiro. Mas quanto mais você trabalha, mais triste você fica.</translation>
    </message>
    <message>
        <source>Cleaning Solution? Where do I get that!
Cleaning Solution is required to clean your home. Each bottle of Cleaning Solution will clean 25% of the house and require an hour of time. If you choose home cleaning, the entire home is cleaned and no time is used. Cleaning Solution and Home Cleaning are available from EZI CLEANING SERVICE in town.</source>
        <translation>Produto de limpeza? Onde eu compro isso?
Você precisa de produto de limpeza para limpar sua casa. Cada frasco de produto de limpeza limpa 25% da casa e leva uma hora. Se você escolher a faxina em casa, a casa toda é limpa sem gastar tempo. O produto de limpeza e a faxina em casa estão à venda na EZI CLEANING SERVICE, na cidade.</translation>
    </message>
    <message>
        <source>How come my food only lasts for one serving?
Food perishes quickly without a refridgerator, so save your money and purchase one as soon as possible to avoid big grocery bills.</source>
        <translation>Por que minha comida só dá para uma porção?
Sem geladeira a comida estraga rápido, então economize e compre uma o quanto antes para não gastar muito no mercado.</translation>
    </message>
    <message>
        <source>I&apos;ve been working for a long time, how come I still can&apos;t get a new job?
Everytime you get a new job, you need to have so many more hours experience to progress to the next...just be patient and keep working.</source>
        <translation>Estou trabalhando há muito tempo, por que ainda não consigo um emprego novo?
A cada emprego novo, você precisa de muito mais horas de experiência para subir para o próximo... tenha paciência e continue trabalhando.</translation>
    </message>
    <message>
        <source>The diffuculty levels don&apos;t really seem to do anything!
Easy mode is the default play mode. If you are finding Pimbleton quite easy to play, try the Hard mode. Hard mode speeds up the time of everything so days are shorter and time passes quicker.</source>
        <translation>Os níveis de dificuldade não parecem mudar nada!
O modo fácil é o modo padrão. Se o Pimbleton está fácil demais para você, experimente o modo difícil. O modo difícil acelera tudo: os dias ficam mais curtos e o tempo passa mais rápido.</translation>
    </message>
    <message>
        <source>I seem to be doing something wrong! The game always ends suddenly!
You must check to see that Pimble&apos;s house is always clean and tidy, he is fed well and that you have all your bills paid on time.</source>
        <translation>Acho que estou fazendo algo errado! O jogo sempre acaba de repente!
Confira se a casa do Pimble está sempre limpa e arrumada, se ele está bem alimentado e se todas as suas contas estão pagas em dia.</translation>
    </message>
    <message>
        <source>What do the games do for Pimble?
The games give your points a boost. To play the Magic 8 Ball game just type in a question and press enter. The answer to your question will be displayed. To play the Egg game click and hold down each button to change the speed and angle. The aim is to get the egg on the line.</source>
        <translation>Para que servem os jogos para o Pimble?
Os jogos dão um reforço nos seus pontos. Para jogar a Bola 8 Mágica, é só digitar uma pergunta e apertar Enter. A resposta para a sua pergunta vai aparecer. Para jogar o Lança-Ovo, clique e segure cada botão para mudar a velocidade e o ângulo. O objetivo é levar o ovo até a linha.</translation>
    </message>
    <message>
        <source>How can I reach the makers of Pimbleton?
Write to the Pimbleton developers at %1, or visit %2 for news and updates.</source>
        <translation>Como falo com os criadores do Pimbleton?
Escreva para os desenvolvedores do Pimbleton em %1 ou visite %2 para ver novidades e atualizações.</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton for Windows 95/98/NT</source>
        <translation>Obrigado por jogar Pimbleton para Windows 95/98/NT</translation>
    </message>
    <message>
        <source> Pimble Help...</source>
        <translation> Ajuda do Pimble...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Thankyou for playing Pimbleton</source>
        <translation>Obrigado por jogar Pimbleton</translation>
    </message>
    <message>
        <source>For further help, write to the Pimbleton developers at %1</source>
        <translation>Para mais ajuda, escreva para os desenvolvedores do Pimbleton em %1</translation>
    </message>
    <message>
        <source>How does Pimble get through his first hours?</source>
        <translation>Como o Pimble passa as primeiras horas?</translation>
    </message>
</context>
<context>
    <name>frmHome</name>
    <message>
        <source> Welcome HOME Pimble</source>
        <translation> Bem-vindo ao LAR, Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s home</source>
        <translation>A casa do Pimble</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Home. Please keep it clean and tidy...and pay the rent each week!</source>
        <translation>Bem-vindo à casa do Pimble. Mantenha tudo limpo e arrumado... e pague o aluguel toda semana!</translation>
    </message>
    <message>
        <source>Weekly Rent: $</source>
        <translation>Aluguel semanal:</translation>
    </message>
    <message>
        <source>Weekly rent: $%1</source>
        <translation>Aluguel semanal: %1</translation>
    </message>
    <message>
        <source>Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, interest will accumulate and we will be forced to take your belongings.</source>
        <translation>O aluguel deve ser pago toda semana, em dinheiro, no LOCAL BANK. Se você não pagar, os juros vão se acumular e seremos obrigados a levar as suas coisas.</translation>
    </message>
    <message>
        <source>Cleaning Solution</source>
        <translation>Produto de limpeza</translation>
    </message>
    <message numerus="yes">
        <source>bottles.</source>
        <translation>
            <numerusform>frasco.</numerusform>
            <numerusform>frascos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaning solution: %1 bottles</source>
        <translation>
            <numerusform>Produto de limpeza: %1 frasco</numerusform>
            <numerusform>Produto de limpeza: %1 frascos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanliness:</source>
        <translation>Limpeza:</translation>
    </message>
    <message>
        <source>Cleanliness: %1%</source>
        <translation>Limpeza: %1%</translation>
    </message>
    <message>
        <source>Cleaning solution</source>
        <translation>Produto de limpeza</translation>
    </message>
    <message>
        <source>CLEAN</source>
        <translation>LIMPAR</translation>
    </message>
    <message>
        <source>Clean the home with a bottle of solution (2 hours)</source>
        <translation>Limpar a casa com um frasco de produto (2 horas)</translation>
    </message>
    <message>
        <source>Cleaning service</source>
        <translation>Faxina</translation>
    </message>
    <message>
        <source>USE CLEANING SERVICE</source>
        <translation>CHAMAR A FAXINA</translation>
    </message>
    <message>
        <source>Have the cleaning service you ordered clean the home</source>
        <translation>Fazer a faxina contratada limpar a casa</translation>
    </message>
    <message>
        <source>R&amp;elax</source>
        <translation>&amp;Relaxar</translation>
    </message>
    <message>
        <source>Put the feet up for 2 hours</source>
        <translation>Ficar de pernas para o ar por 2 horas</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source> Information...</source>
        <translation> Informações...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>This information does not affect the game in any way and is provided purely as a guide to your success.</source>
        <translation>Estas informações não mudam nada no jogo; servem só para você acompanhar o seu progresso.</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Points are determined by time, happiness etc.</source>
        <translation>Os pontos dependem do tempo, da felicidade etc.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation>Tempo de jogo:</translation>
    </message>
    <message>
        <source>Time the current game has been open (seconds).</source>
        <translation>Tempo que o jogo atual está aberto (segundos).</translation>
    </message>
    <message numerus="yes">
        <source>Playing time: %1 seconds</source>
        <translation>
            <numerusform>Tempo de jogo: %1 segundo</numerusform>
            <numerusform>Tempo de jogo: %1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>The rating Pimble has given you (1-10).</source>
        <translation>A nota que o Pimble deu para você (1-10).</translation>
    </message>
    <message>
        <source>Rating: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation>Concluído:</translation>
    </message>
    <message>
        <source>You need 100% to finish the game.</source>
        <translation>Você precisa de 100% para terminar o jogo.</translation>
    </message>
    <message>
        <source>Percent complete: %1%</source>
        <translation>Concluído: %1%</translation>
    </message>
    <message>
        <source>Open Times:</source>
        <translation>Aberturas:</translation>
    </message>
    <message>
        <source>How many times you have run Pimbleton</source>
        <translation>Quantas vezes você abriu o Pimbleton</translation>
    </message>
    <message>
        <source>Open times: %1</source>
        <translation>Aberturas: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pimbleton - made with care by the Pimbleton developers</source>
        <translation>Pimbleton - feito com carinho pelos desenvolvedores do Pimbleton</translation>
    </message>
    <message>
        <source>Double-click to meet the makers</source>
        <translation>Clique duas vezes para conhecer os criadores</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New/Reset Game</source>
        <translation>&amp;Novo jogo/Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Game Information</source>
        <translation>&amp;Informações do jogo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Options / Settings</source>
        <translation>&amp;Opções / Configurações</translation>
    </message>
    <message>
        <source>E&amp;xit Pimbleton</source>
        <translation>&amp;Sair do Pimbleton</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Ações</translation>
    </message>
    <message>
        <source>&amp;Talk to other Pimble</source>
        <translation>&amp;Falar com outro Pimble</translation>
    </message>
    <message>
        <source>T&amp;own Map</source>
        <translation>&amp;Mapa da cidade</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>Ir para &amp;casa</translation>
    </message>
    <message>
        <source>&amp;Play with Pimble</source>
        <translation>&amp;Brincar com o Pimble</translation>
    </message>
    <message>
        <source>Pimble &amp;Statistics</source>
        <translation>E&amp;statísticas do Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s &amp;Diary...</source>
        <translation>&amp;Diário do Pimble...</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Dificuldade</translation>
    </message>
    <message>
        <source>&amp;Easy (Normal Mode)</source>
        <translation>&amp;Fácil (modo normal)</translation>
    </message>
    <message>
        <source>&amp;Hard (Advanced Mode)</source>
        <translation>&amp;Difícil (modo avançado)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help with Pimble</source>
        <translation>&amp;Ajuda com o Pimble</translation>
    </message>
    <message>
        <source>Pimbleton on the &amp;Web</source>
        <translation>Pimbleton na &amp;web</translation>
    </message>
    <message>
        <source>&amp;About Pimbleton</source>
        <translation>&amp;Sobre o Pimbleton</translation>
    </message>
    <message>
        <source>The sun</source>
        <translation>O sol</translation>
    </message>
    <message>
        <source>A cloud</source>
        <translation>Uma nuvem</translation>
    </message>
    <message>
        <source>Pimble&apos;s house</source>
        <translation>A casa do Pimble</translation>
    </message>
    <message>
        <source>A flower</source>
        <translation>Uma flor</translation>
    </message>
    <message>
        <source>A mushroom</source>
        <translation>Um cogumelo</translation>
    </message>
    <message>
        <source>A herb</source>
        <translation>Uma erva</translation>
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
        <translation>Pôr o Pimble na cama quando o dia dele acabar</translation>
    </message>
    <message>
        <source>Eat</source>
        <translation>Comer</translation>
    </message>
    <message>
        <source>Give Pimble a meal when he is hungry</source>
        <translation>Dar comida ao Pimble quando ele estiver com fome</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Falar</translation>
    </message>
    <message>
        <source>Talk to another Pimble over the network</source>
        <translation>Falar com outro Pimble pela rede</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Go to the Town Centre</source>
        <translation>Ir para o centro da cidade</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Brincar</translation>
    </message>
    <message>
        <source>Play with Pimble</source>
        <translation>Brincar com o Pimble</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Faltam:</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>hora</numerusform>
            <numerusform>horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Falta: %1 hora</numerusform>
            <numerusform>Faltam: %1 horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dias:</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Dias: %1</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Comida:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>porção.</numerusform>
            <numerusform>porções.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Comida: %1 porção</numerusform>
            <numerusform>Comida: %1 porções</numerusform>
        </translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Saldo: %1</translation>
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
        <translation>Felicidade:</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Felicidade: %1%</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Emprego:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>No current messages.</source>
        <translation>Sem mensagens.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Emprego: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>You have another copy of Pimbleton running at the same time, this copy will automatically close.</source>
        <translation>Já tem outra cópia do Pimbleton aberta ao mesmo tempo, esta cópia vai fechar sozinha.</translation>
    </message>
    <message>
        <source>Thankyou for using Pimbleton!</source>
        <translation>Obrigado por usar o Pimbleton!</translation>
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
        <translation>O Pimbleton é feito pelos desenvolvedores do Pimbleton, um pequeno grupo de pessoas que criam jogos livres por diversão. Esperamos que o Pimble traga tanta alegria para você quanto traz para nós.

Novidades e atualizações:
%1

Escreva para nós em:
%2</translation>
    </message>
    <message>
        <source>Pimble</source>
        <translation>Pimble</translation>
    </message>
    <message>
        <source>Thanks for playing Pimbleton</source>
        <translation>Obrigado por jogar Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Pimbleton Options</source>
        <translation> Opções do Pimbleton</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>These settings should only be modified by an adult, for further information... please see Pimble Help or contact the Pimbleton developers.</source>
        <translation>Só um adulto deve mudar estas configurações. Para saber mais... veja a Ajuda do Pimble ou fale com os desenvolvedores do Pimbleton.</translation>
    </message>
    <message>
        <source>Window Location</source>
        <translation>Posição da janela</translation>
    </message>
    <message>
        <source>The main window keeps its location on the desktop when you close it.</source>
        <translation>A janela principal guarda a posição dela na área de trabalho quando você a fecha.</translation>
    </message>
    <message>
        <source>RESET TO CENTER</source>
        <translation>CENTRALIZAR</translation>
    </message>
    <message>
        <source>Move the main window to the centre of the screen</source>
        <translation>Levar a janela principal para o centro da tela</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Título da janela</translation>
    </message>
    <message>
        <source>You can rename the main window with a personal name if you wish. Try &quot;Sam&apos;s Pimble&quot;.</source>
        <translation>Se quiser, você pode dar um nome seu à janela principal. Experimente “Pimble do Sam”.</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>Give the main window this title</source>
        <translation>Dar este título à janela principal</translation>
    </message>
    <message>
        <source>The main window now reads... &apos;%1&apos;.</source>
        <translation>Agora a janela principal diz... “%1”.</translation>
    </message>
    <message>
        <source>The main window has been reset to Center Screen.</source>
        <translation>A janela principal voltou para o centro da tela.</translation>
    </message>
</context>
<context>
    <name>frmPlay</name>
    <message>
        <source>It is most probable</source>
        <translation>É bem provável</translation>
    </message>
    <message>
        <source>Definately not.</source>
        <translation>Com certeza não.</translation>
    </message>
    <message>
        <source>Yes, it is most certain.</source>
        <translation>Sim, com toda a certeza.</translation>
    </message>
    <message>
        <source>It is not possible.</source>
        <translation>Não é possível.</translation>
    </message>
    <message>
        <source>I am uncertain of the question.</source>
        <translation>Não entendi bem a pergunta.</translation>
    </message>
    <message>
        <source>I am not sure of the answer.</source>
        <translation>Não tenho certeza da resposta.</translation>
    </message>
    <message>
        <source> Pimble Playtime!</source>
        <translation> Hora de brincar com o Pimble!</translation>
    </message>
    <message>
        <source>Magic 8 Ball</source>
        <translation>Bola 8 Mágica</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pergunta:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Resposta:</translation>
    </message>
    <message>
        <source>Please ask the Magic 8 Ball a question.</source>
        <translation>Faça uma pergunta à Bola 8 Mágica.</translation>
    </message>
    <message>
        <source>Ask the Magic 8 Ball</source>
        <translation>Perguntar à Bola 8 Mágica</translation>
    </message>
    <message>
        <source>Egg Ball</source>
        <translation>Lança-Ovo</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Ovo</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <translation>Ângulo em graus</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>Velocidade em metros por segundo</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zerar</translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation>&amp;Lançar!</translation>
    </message>
    <message>
        <source>The aim of Egg Ball is to get the Egg over the line. To change the Angle and Speed click and hold your mouse button on the Angle or Speed button. When you are ready, click Launch.</source>
        <translation>O objetivo do Lança-Ovo é fazer o ovo passar da linha. Para mudar o ângulo e a velocidade, clique e segure o botão Ângulo ou Velocidade. Quando estiver pronto, clique em Lançar.</translation>
    </message>
    <message>
        <source>You need to ask me a question!</source>
        <translation>Você precisa me fazer uma pergunta!</translation>
    </message>
    <message>
        <source>You just asked that question!</source>
        <translation>Você acabou de fazer essa pergunta!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Conseguiu!</translation>
    </message>
    <message>
        <source>You didn&apos;t make it!</source>
        <translation>Não foi dessa vez!</translation>
    </message>
</context>
<context>
    <name>frmReset</name>
    <message>
        <source> Reset Pimble?</source>
        <translation> Reiniciar o Pimble?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Are you sure you wish to reset Pimbleton?</source>
        <translation>Tem certeza de que quer reiniciar o Pimbleton?</translation>
    </message>
    <message>
        <source>By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank Account etc.</source>
        <translation>Se você reiniciar o Pimbleton, vai perder tudo o que está salvo: emprego, dinheiro, conta no banco etc.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Pimble will now end...when you open Pimble again it will be reset.</source>
        <translation>O Pimble vai fechar agora... quando você abrir o Pimble de novo, ele estará reiniciado.</translation>
    </message>
</context>
<context>
    <name>frmRob</name>
    <message>
        <source> Oh No!   You&apos;ve been robbed!</source>
        <translation> Ah, não!   Você foi roubado!</translation>
    </message>
    <message>
        <source>A thief</source>
        <translation>Um ladrão</translation>
    </message>
    <message>
        <source>A thief stole your wallet!</source>
        <translation>Um ladrão roubou sua carteira!</translation>
    </message>
    <message>
        <source>It&apos;s a good idea to keep your money in your bank account so it is safe. Too bad!</source>
        <translation>É uma boa ideia guardar seu dinheiro na conta do banco, onde ele fica seguro. Que azar!</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>OFFICIAL RELEASE 2 - July 17th 1999</source>
        <translation>VERSÃO OFICIAL 2 - 17 de julho de 1999</translation>
    </message>
    <message>
        <source>Please have the TAHOMA font installed while using Pimbleton</source>
        <translation>Instale a fonte TAHOMA para jogar Pimbleton</translation>
    </message>
    <message>
        <source>Made by the Pimbleton developers</source>
        <translation>Feito pelos desenvolvedores do Pimbleton</translation>
    </message>
    <message>
        <source>Free software, written in C++ with Qt</source>
        <translation>Software livre, escrito em C++ com Qt</translation>
    </message>
    <message>
        <source>Click anywhere to begin</source>
        <translation>Clique em qualquer lugar para começar</translation>
    </message>
    <message>
        <source>Start Pimbleton</source>
        <translation>Iniciar o Pimbleton</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Time Left:</source>
        <translation>Tempo restante:</translation>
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
        <translation>Horas que faltam no dia de hoje.</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %1 hours</source>
        <translation>
            <numerusform>Tempo restante: %1 hora</numerusform>
            <numerusform>Tempo restante: %1 horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dias:</translation>
    </message>
    <message>
        <source>Days passed since you began playing.</source>
        <translation>Dias que passaram desde que você começou a jogar.</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Dias: %1</translation>
    </message>
    <message>
        <source>Happiness:</source>
        <translation>Felicidade:</translation>
    </message>
    <message>
        <source>Level of happiness.</source>
        <translation>Nível de felicidade.</translation>
    </message>
    <message>
        <source>Happiness: %1%</source>
        <translation>Felicidade: %1%</translation>
    </message>
    <message>
        <source>Food:</source>
        <translation>Comida:</translation>
    </message>
    <message numerus="yes">
        <source>servings.</source>
        <translation>
            <numerusform>porção.</numerusform>
            <numerusform>porções.</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of food you have left.</source>
        <translation>Quanta comida ainda resta.</translation>
    </message>
    <message numerus="yes">
        <source>Food: %1 servings</source>
        <translation>
            <numerusform>Comida: %1 porção</numerusform>
            <numerusform>Comida: %1 porções</numerusform>
        </translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Emprego:</translation>
    </message>
    <message>
        <source>Your current job description.</source>
        <translation>Seu emprego atual.</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Emprego: %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Good, Unhappy or other.</source>
        <translation>Bem, Triste ou outro.</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Funds: $</source>
        <translation>Dinheiro:</translation>
    </message>
    <message>
        <source>The amount of money you have to spend.</source>
        <translation>Quanto dinheiro você tem para gastar.</translation>
    </message>
    <message>
        <source>Funds: $%1</source>
        <translation>Dinheiro: %1</translation>
    </message>
    <message>
        <source>Bank Account: $</source>
        <translation>Conta no banco:</translation>
    </message>
    <message>
        <source>The amount of money in your Bank Account.</source>
        <translation>Quanto dinheiro tem na sua conta no banco.</translation>
    </message>
    <message>
        <source>Bank account: $%1</source>
        <translation>Conta no banco: %1</translation>
    </message>
    <message>
        <source>Loans:</source>
        <translation>Empréstimos:</translation>
    </message>
    <message>
        <source>Number of Loans. Maximum being 5.</source>
        <translation>Número de empréstimos. No máximo 5.</translation>
    </message>
    <message>
        <source>Loans: %1</source>
        <translation>Empréstimos: %1</translation>
    </message>
    <message>
        <source>Amount Owing: $</source>
        <translation>Dívida:</translation>
    </message>
    <message>
        <source>The amount owing to the bank including interest.</source>
        <translation>Quanto você deve ao banco, com juros.</translation>
    </message>
    <message>
        <source>Amount owing: $%1</source>
        <translation>Dívida: %1</translation>
    </message>
    <message>
        <source>Rent Owing $</source>
        <translation>Aluguel devido:</translation>
    </message>
    <message>
        <source>Amount of interest owing.</source>
        <translation>Juros devidos.</translation>
    </message>
    <message>
        <source>Rent owing: $%1</source>
        <translation>Aluguel devido: %1</translation>
    </message>
    <message>
        <source>Rent per week $</source>
        <translation>Aluguel semanal:</translation>
    </message>
    <message>
        <source>Amount of rent payable each week.</source>
        <translation>Quanto de aluguel se paga por semana.</translation>
    </message>
    <message>
        <source>Rent per week: $%1</source>
        <translation>Aluguel semanal: %1</translation>
    </message>
    <message>
        <source> Pimble Statistics</source>
        <translation> Estatísticas do Pimble</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Complete Pimble Statistics</source>
        <translation>Todas as estatísticas do Pimble</translation>
    </message>
</context>
<context>
    <name>frmTalk</name>
    <message>
        <source> Pimble Communication</source>
        <translation> Comunicação do Pimble</translation>
    </message>
    <message>
        <source>Welcome to Pimble&apos;s Communication Centre</source>
        <translation>Bem-vindo à Central de Comunicação do Pimble</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer</source>
        <translation>O computador do Pimble</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>Balão de fala</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Other ID:</source>
        <translation>Outro ID:</translation>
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
        <translation>Estado / Informações</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>NOT CONNECTED</source>
        <translation>DESCONECTADO</translation>
    </message>
    <message>
        <source>CONNECTED!</source>
        <translation>CONECTADO!</translation>
    </message>
    <message>
        <source>Pimble&apos;s ID:</source>
        <translation>ID do Pimble:</translation>
    </message>
    <message>
        <source>Messages Sent:</source>
        <translation>Enviadas:</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Type your message in here</source>
        <translation>Digite sua mensagem aqui</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>You need to enter your name!</source>
        <translation>Você precisa digitar seu nome!</translation>
    </message>
    <message>
        <source>You need to enter the other person&apos;s ID number!</source>
        <translation>Você precisa digitar o ID da outra pessoa!</translation>
    </message>
    <message>
        <source>You are not connected!</source>
        <translation>Você não está conectado!</translation>
    </message>
    <message>
        <source>Pimble couldn&apos;t send that to the other computer. Check the other ID and the network, then try again.</source>
        <translation>O Pimble não conseguiu mandar isso para o outro computador. Confira o outro ID e a rede e tente de novo.</translation>
    </message>
    <message>
        <source>Pimble can&apos;t find the computer called &quot;%1&quot;. Check the other ID and try again.</source>
        <translation>O Pimble não encontra o computador chamado “%1”. Confira o outro ID e tente de novo.</translation>
    </message>
    <message>
        <source>Pimble&apos;s computer has received an unknown error!</source>
        <translation>O computador do Pimble recebeu um erro desconhecido!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>NO CONNECTION</source>
        <translation>SEM CONEXÃO</translation>
    </message>
</context>
<context>
    <name>frmWOW</name>
    <message>
        <source> Congratulations!</source>
        <translation> Parabéns!</translation>
    </message>
    <message>
        <source>A trophy</source>
        <translation>Um troféu</translation>
    </message>
    <message>
        <source>You have been working at the CIRCUS for a very long time! Please accept an award from us for your service.</source>
        <translation>Você trabalha no CIRCUS há muito tempo! Aceite este prêmio pelos seus serviços.</translation>
    </message>
    <message>
        <source>$5000 GIFT!</source>
        <translation>PRESENTE DE $&#xa0;5000!</translation>
    </message>
    <message>
        <source>Funds:    $</source>
        <translation>Dinheiro:</translation>
    </message>
</context>
<context>
    <name>frmWeb</name>
    <message>
        <source>The website</source>
        <translation>O site</translation>
    </message>
    <message>
        <source>You can always get updates from our Website, up-to-date information on our products and services, and information on new products. The address is below...</source>
        <translation>No nosso site você sempre encontra atualizações, informações em dia sobre nossos produtos e serviços, e novidades sobre produtos novos. O endereço está abaixo...</translation>
    </message>
    <message>
        <source>Website address</source>
        <translation>Endereço do site</translation>
    </message>
    <message>
        <source>If that address cannot be reached, the same pages are kept at:
%1</source>
        <translation>Se esse endereço não abrir, as mesmas páginas estão em:
%1</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>1. Get a job: press Map, go to EZI CLEANING SERVICE and click &apos;Interview&apos;. Each click on &apos;Work&apos; earns an hour&apos;s wage.</source>
        <translation>1. Arrume um emprego: clique em Mapa, vá à EZI CLEANING SERVICE e clique em “Entrevista”. Cada clique em “Trabalhar” rende o salário de uma hora.</translation>
    </message>
    <message>
        <source>2. Buy groceries at the LOCAL STORE before Pimble gets hungry, then press Eat.</source>
        <translation>2. Compre comida na LOCAL STORE antes que o Pimble fique com fome e depois clique em Comer.</translation>
    </message>
    <message>
        <source>3. Short of money? The LOCAL BANK lends you $1000.</source>
        <translation>3. Sem dinheiro? O LOCAL BANK empresta $&#xa0;1000 para você.</translation>
    </message>
    <message>
        <source> Welcome to Pimbleton</source>
        <translation> Bem-vindo a Pimbleton</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Welcome! Pimble starts with no money, and he gets hungry within a few minutes.</source>
        <translation>Bem-vindo! O Pimble começa sem dinheiro e fica com fome em poucos minutos.</translation>
    </message>
    <message>
        <source>&amp;Let&apos;s go!</source>
        <translation>&amp;Vamos lá!</translation>
    </message>
</context>
<context>
    <name>frmWork</name>
    <message>
        <source> Welcome to the Town Centre</source>
        <translation> Bem-vindo ao centro da cidade</translation>
    </message>
    <message>
        <source>Circus face</source>
        <translation>Rosto de circo</translation>
    </message>
    <message>
        <source>Banknote</source>
        <translation>Nota de dinheiro</translation>
    </message>
    <message>
        <source>Factory building</source>
        <translation>Prédio da fábrica</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Red building</source>
        <translation>Prédio vermelho</translation>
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
        <translation>Sacola de compras</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árvore</translation>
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
        <translation>Escolha um lugar para visitar.</translation>
    </message>
    <message>
        <source>The lake is not available to the public at the moment.</source>
        <translation>O lago não está aberto ao público no momento.</translation>
    </message>
    <message>
        <source>&amp;Return..</source>
        <translation>&amp;Voltar..</translation>
    </message>
    <message>
        <source>No time left to go for a new job!</source>
        <translation>Não sobrou tempo para buscar um emprego novo!</translation>
    </message>
</context>
<context>
    <name>frmYear</name>
    <message>
        <source> One year milestone...</source>
        <translation> Um ano completo...</translation>
    </message>
    <message>
        <source>A gift</source>
        <translation>Um presente</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>Congratulations on your one year milestone! I hope you will continue to make Pimble&apos;s life happy!</source>
        <translation>Parabéns por completar um ano! Espero que você continue deixando a vida do Pimble feliz!</translation>
    </message>
    <message>
        <source>Please accept a gift of $5000 from your next door neighbour for being such a good friend!</source>
        <translation>Aceite um presente de $&#xa0;5000 do seu vizinho por ser um amigo tão bom!</translation>
    </message>
</context>
</TS>
