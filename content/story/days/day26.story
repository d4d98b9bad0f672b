visit AU07
    actor AU
    day 26
    order 1
    title 下注
    commission 一只打不开的保险箱
    description 稽核今天要来收账册。Audrey想把它寄存在一副空甲卫的肚子里，连同她自己的前程。
    monster 143
    reward 880

part absent
    总行的稽核在门口站了一会儿，问这里是不是有人常来喝茶。他说他只是核实一下。

part enter
    if AU in injuries
        Audrey是跑来的，吊着的那条胳膊一路甩着。辫子在门外绊倒了一个人，她没有回去道歉。
    else
        Audrey是跑来的。辫子在门外绊倒了一个人，她没有回去道歉。
    Audrey：今天是第十天。稽核九点到我桌前，伸出手。
    Audrey：我准备了四十页的陈述。我站起来，说了“关于”两个字，然后抱着账册从窗户出去了。
    你：你的办公室在几楼？
    Audrey：二楼。我是落地以后才想起来的。下面是鸭棚。
    她的头发里确实有一根鸭毛。她打开账册的第一页，转过来给你看。
    当事人一栏里，那些滚了九年的墨珠终于渗了下去，排成四个字母。
    [serious] Audrey：三天前自己渗下去的。我看着它，忽然知道了她笑起来先皱鼻子。没有任何来源。
    if UN in dead
        Audrey：人已经没了，我知道。可这四个字母是她仅剩的东西，不能让一个稽核来销。
    else
        Audrey：只要撑过明晚，你把债清了，它就再没有理由咽她。所以这本东西不能在我身上。
    [neutral] Audrey：我现在是一名携带公物潜逃的前精算师。心率一百二十。请问这就是你们平时的感觉吗？
    if steps_au >= 4
        Audrey：不坏。我怀疑我还做得出更不划算的事。如果你手头有，可以提。
    else
        Audrey：很难受。此事一了，我打算一辈子不再做任何没算过的事。

part grew
    她看了一眼怀表。从稽核伸手到她翻窗，不到一秒，她破了自己的纪录。

part shrank
    她的腿现在才开始抖。冲动是什么下场，你跟她讲过的。

part relapsed
    四十页陈述从她包里滑出来。她连跳窗都想事先打个草稿，可惜没来得及。

part topics
    topic 问她今后靠什么过活
        check information willpower [bonus rapport]
            Audrey：不知道。
            她把这三个字又说了一遍，像在尝一种外国水果。
            Audrey：存款够用四十一天。我本来该睡不着的，可我刚才在鸭棚里躺了一会儿，天很好看。
            call LEARN("四十一天")
        else
            她立刻开始心算，脸色越来越白。你赶紧给她倒了杯茶。
    topic 看看她的伞
        check information perception [bonus rapport]
            伞扣是松的，价签不见了。
            Audrey：跳窗的时候，我想过撑开它。手已经推到一半。
            Audrey：然后我想，不，还有更好的场合。我居然在期待一个场合。
            call LEARN("更好的场合")
        else
            伞上也有鸭毛。你没能看出别的。
            Audrey：请不要摘。那是我今天的主要成果。
    topic 和她一起应付追来的稽核
        check cooperate
            稽核探头进来。你请他先在簿子上登记，Audrey在柜台底下小声提示他该签哪一行。
            他读了两行契约，倒退着走了。到底是总行的人。
            call TEAMWORK
        else
            你说这里没有别人。她的辫子从柜台底下一直铺到门口。好在稽核怕黑，没敢进来。

part offer
    Audrey：给我一只构造类，肚子是空的那种。我要存一件东西，存期一天半。

part turn
    她掏出钱袋，又掏出一张写满算式的纸。
    Audrey：酒馆在为你明晚开盘口。我算出了你最终的概率，在这张纸上，我自己还没看最后一行。
    if bet_with_audrey
        Audrey：你说过你赌你能活。我说那是算不清楚的人交的税。我想问问税率。
    choice 看吧。看清楚了再决定押多少。
        她看了，押了一个最优的数目，并在另一边做了对冲。无论你死活，她都不亏。
        call RELAPSE
    choice 把纸烧了。你想押哪边就押哪边。
        check influence willpower [bonus rapport]
            纸凑上了蜡烛。她一直盯着你，没有往下瞟一眼。
            Audrey：全部。押你在。
            Audrey：四十一天的饭钱。经营方，你要是敢被吞，我连该恨谁都不会记得。
            call PERSUADED
        else
            她烧了，但是烧得很慢，从上往下。你怀疑她看见了小数点。她还是押了你。
            call WAVER
    choice 别押。你已经丢了差事，留条后路。
        Audrey：……是。我今天已经超额了。也许现在回去道歉，还来得及。
        call SHRINK

part true_route
    她是顺着楼梯扶手滑下去的。下面传来一声“哎哟”，和一声“在误差范围内”。

part false_route
    她把写着那个名字的账册抱在胸前，跑向了你指的方向。

part refused
    Audrey：那我就抱着它，在鸭棚里待到明晚。它们已经接纳我了。

visit DA07
    actor DA
    day 26
    order 2
    title 执照
    commission 一张摆摊的执照
    description 在地牢门口卖汤，要哥布林税吏盖章。表格上有一栏“固定地址”，Da还空着。
    monster 113
    reward 900

part absent
    明天就是最后一天。你想吃点热的。

part enter
    Da的锅回来了，刷得锃亮。角上那只年轻的鸟已经住下了。他说这只什么也不代表，就是鸟。
    if UN in dead
        Da：她的大衣，Da洗过，放回去了。口袋里，有块布。绣的。
        Da：Da不识字。揣着，一直不敢问。
        你接过来。针脚很差，一看就是九年前的：我挑你，因为你会说不。对不起。去看天。
        你念了两遍。
    else
        if not wren_went_calling
            Da：昨天，她巡夜，闻着味，走岔了。Da在切葱，来不及躲。
        else
            Da：她来了。昨天。Da在切葱，来不及躲。
        Da：她端起角上那碗，从领子里，倒进去。她说，淡了。
        Da：然后她说，她是故意的。她挑Da，因为只有Da，会说不。
    [serious] Da：那个字，是她要的。Da说了，板凳上的小孩，就活了。
    Da：“好孩子”，不是反话。
    他从怀里掏出一颗洋葱，开始切。他切得很慢，切了很久，那颗洋葱根本不辣。
    Da：Da有点，生气。九年。Da可以，生气吗？
    你：可以。
    [neutral] Da：好。今天的汤，她那碗，不放葱。
    if steps_da >= 4
        Da：还有。Da在你的墙角，醒了三回了。同一个地方。不怕了。
    else
        他的包袱还是打好的，就放在脚边。说话的时候，他的脚一直挨着它。
    他擦擦脸，从兜帽里抽出一张表格，在柜台上铺平。折痕都起了毛。
    Da：生气，要力气。力气，要吃饭。饭，要有个摊子。
    Da：镇长说，门口卖汤，得有执照。这张，Da揣了三天，没敢填。

part grew
    那只最大的碗挂到了腰的最前面，碗沿上有油光。那只叫Da的，养活了。

part shrank
    表格上沾着草叶。你让他歇着，这三天他走到哪儿，就在哪儿躺到中午。

part relapsed
    他的腰带又多扎了两个眼。你说全镇等着他喂，他就真的挨家去了。

part topics
    topic 帮他看看表格
        check information knowledge [bonus rapport]
            你逐栏念给他听。种族一栏，他让你照实写。营业时间一栏，他想了想。
            Da：天亮，到天黑。中间，歇一个钟头。看天。
            call LEARN("歇一个钟头")
        else
            表格是哥布林文的。你替他申请成了一座桥，只好重填。
    topic 问他天到底有没有边
        check information perception [bonus rapport]
            你注意到他的靴底，九年磨穿了不知多少双，泥却都是本地的。
            Da：没去看。Da一直，绕着镇子走。最远，到磨坊。
            Da：走不远。锅里，有她的一碗。
            call LEARN("绕着镇子走")
        else
            Da：有。早上，是红的。晚上，在另一头。
            你觉得他答的不是你问的，可是比你问的好。
    topic 和他一起定菜单
        check cooperate
            你写，他说。一共一道菜，写了三种大小。最底下他让你添一行：厨子先吃。
            call TEAMWORK
        else
            你提议加一道咸菜。他把笔从你手里拿走了。

part offer
    Da：哥布林类，管盖章。Da带了汤。不是送，是贿赂。

part turn
    表格还剩两栏空着：价钱，和固定地址。
    门外已经排起了队，打头的是镇长，端着一只比别人都大的碗。
    choice 价钱写“随意”。大家都不容易。
        镇长很感动，随意地给了零个铜板。Da的大碗又挂回了腰后。
        call RELAPSE
    choice 地址写“各处”。你自由了，别再拴住自己。
        Da：各处。嗯。跟以前，一样。
        call SHRINK
    choice 这两栏你自己说，说给镇长听。
        Da转过身，鹿角擦着天花板。
        Da：三个铜板。就在这儿。每天。
        镇长说，他是镇长，能不能先赊着。
        Da：不。
        谁也没有消失。镇长掏了钱。Da回过头看你，眼睛亮得像两口刚刷过的锅。
        call GROW

part true_route
    Da：明天，你的最后一顿。不对。明天，Da给你做顿好的。

part false_route
    他把表格顶在角上，免得沾湿，高高兴兴地走错了路。

part refused
    Da：那就，无照经营。Da是魔物，本来就，不合法。

knot DAY26_END
    “第二十六日。但愿明天钱够。但愿她够不着笔。但愿这一页是白写的。”
    “给下一位：毯子有个洞，咸菜别吃。客人问路，他们是真的会照着走的。”
    “还有，别挑最合适的人问。挑那个你陪着变过的。”
    if count(murdered) > 0
        你把最后两句又看了一遍，吹了灯。黑暗里，你的右手不知道该放在哪儿。
    else
        咸菜已经吃完了。你把罐子洗干净，放回原处。
    goto NEXT_DAY
