visit DA05
    actor DA
    day 20
    order 1
    title 那个字
    commission 给守门犬送饭
    description 三首守门犬是Da小时候的玩伴。他带了三份饭，想顺便问问底下还有没有空地方。
    monster 123
    reward 800

part absent
    那只小鸟在旧账簿上站了一整天，啄着每一页落款的地方。

part enter
    Da今天没有带锅。他把腰上的碗一只一只解下来，从大到小，在柜台上排好。
    Da：还有七天。你也要，问人了。
    Da：Da先说。说完，你就不会问Da了。
    [serious] Da：最后那天，晚上。钱，差一点。镇长，回去拿。剩下的人，翻口袋。
    Da：她忽然，转过来。很急。她说，Da，你替我看店，好不好？永远不出去，再也不看天。
    [serious] Da：Da那时候，刚看了二十七天的天。
    Da：Da说，不。
    他说这个字的时候，整个人缩了一下，小鸟惊得飞起来。
    Da：然后，大衣就空了。大家站着，互相看，问，我们在这儿干什么？就回家了。
    Da：有个小孩，在板凳上，拿着笔。她问Da，你是谁家的，你为什么哭。
    Da：她给Da半块饼。Da给她，一个字。

part grew
    墙角的灶灰还是温的。这几天，他到底在同一个地方开过火。

part shrank
    墙角连一根柴也没有了。你说别勉强来，他这一趟是来告别的。

part relapsed
    他比上回又瘦了一圈。镇上十一个路口，如今每个都摆着一碗汤。

part topics
    topic 琢磨她问话的方式
        check information knowledge [bonus rapport]
            你：求人接手，都拣好的说。她为什么偏要提“再也不看天”？
            Da：她，老实。
            你：老实人也没有这么劝人的。
            call LEARN("再也不看天")
        else
            你说这在契约法上叫要约。Da问，那个能不能吃，不能就别说了。
    topic 问她最后是什么表情
        check information willpower [bonus rapport]
            他抱住头。你隔着柜台把手伸过去，放在他的角上。
            [serious] Da：她笑了。她说，好孩子。
            Da：Da想了九年。一定是，反话。
            call LEARN("好孩子")
        else
            Da：Da在看天。门开着。Da就看了，一眼。
            他把脸埋进毛皮里。你的手伸到一半，没够着。
    topic 问他的锅呢
        Da：送人了。桥洞的。他们不会用，在里面洗脚。
        他说到“洗脚”，眉毛很不平静地动了一下。

part offer
    Da：犬类，是Da的老朋友。Da去问问，底下，还有没有Da的地方。

part turn
    他把那排碗往你这边推。
    Da：都给你。Da回底下去，不看天了。这样，就算还了。
    Da：你还要什么？角，也能卖钱。
    choice 我要你的角，你的鸟，还有你的两条腿。
        check influence willpower [bonus rapport]
            Da：角，好。腿，好。鸟……
            [serious] Da：鸟，不。
            他吓得捂住嘴，瞪着你。你还在，袖子里也还有胳膊。
            [neutral] 你：看，没事。再说一遍，然后去把锅要回来，明天还得开火。
            call PERSUADED
        else
            他哭着把鸟捧到一半，鸟狠狠啄了他一口。
            Da：它说，那个字。不是Da说的。……Da同意它。
            call WAVER
    choice 收下碗：你已经把能给的都给了。
        Da：还有，毛皮。
        他把毛皮也脱给了你，站在那里发抖，神情安详。
        call RELAPSE
    choice 别回底下。走远些，去看天的边。
        Da：嗯。走，Da会。Da最会走。
        call SHRINK

part true_route
    地底传来一阵高高低低的欢叫，然后是一个大个子被舔倒的声音。

part false_route
    Da：不是那边。……不过，Da活该。

part refused
    Da：你说那个字，说得真好。一点都不抖。

visit UN06
    actor UN
    day 20
    order 2
    title 请念给没有人听
    commission 倒生树下的一天
    description 倒生古树的根朝着天，树冠底下是全地牢最暗的地方。Nobody想在那里躲一躲。
    monster 134
    reward 860

part absent
    旧账簿越来越厚了。你很想念给谁听，可最该听的那位，已经叠好放在失物箱里。

part enter
    Nobody：您每晚读的那本，上面的字只有您看得见。可以念一念吗？就当是对账。
    你从第一日念起。念到小鱼，它说杯子太小了。念到靴子，它说卖便宜了。
    念到第六日那个划掉的字，它请你再念一遍。你说，那是个“妈”字。
    念到黄色的门，钥匙从手套里滑下去，掉在地上。九年来它们头一次沾地。
    [serious] Nobody：把手是歪的。跟她说过多少回，画圆的时候手腕要松。
    Nobody：她咬笔杆。她怕鹅。她睡觉要拽着一个衣角。
    Nobody：她叫Myth。是从一本没读完的书上取的。
    从这一句起，你在心里不再管她叫“它”。
    if MY in dead
        Nobody：她来过这里，对不对？那只没人领的图筒。
        if MY in murdered
            你点了头。她问是哪一条路。你说，不是路。
            她看了看你的右手，又看了看柜台前的那块地板，往旁边让开了一步。
        else
            你点了头。她问是哪一条路，你告诉了她。她没有说别的，只是很仔细地记住了。
        Nobody：查了九年的锁，就为了不让她进来。没有人连这个也没做到。
    else
        Nobody：那个戴尖帽子的学徒。在第三层遇见过四回。
        Nobody：她每回都侧身让路，说“您先请”。没有人每回都说，“谢谢，小姐”。
        Nobody：她的鞋小了。九年，没有一个人告诉她鞋小了。

part grew
    她望着墙上的某处。那个二十岁的高度，她上回就惦记着了。

part shrank
    她没有往第三个抽屉那边看。孩子不需要她了，这话她一直收着。

part relapsed
    空了的手套还在一下一下地拧。这两夜，每道锁她都查了两遍。

part topics
    topic 问她记不记得最后一夜
        check information willpower [bonus rapport]
            Nobody：只记得板凳响了一声。往右晃的那一声。
            [serious] Nobody：当时背对着柜台，在写账簿。那一声，比整条河灌进来还响。
            call LEARN("板凳响了一声")
        else
            Nobody：后面几页还没有吐出来。请不要催，让它慢一点。
            你把账簿合上了。她的手套压在封皮上，比你压得还紧。
    topic 看看大衣里有什么变化
        check information perception [bonus rapport]
            领口里不再是全黑的了。很深的地方，有一绺湿头发的影子。
            Nobody：想起一件事，就重一点。今天走路，地板响了。
            call LEARN("湿头发")
        else
            你正要看，她把领子竖了起来，说还没有梳头。
    topic 替她把钥匙捡起来
        钥匙比看上去沉得多，你用了两只手。
        Nobody：先放在台上吧。手想空一会儿。原来手是会酸的。

part offer
    Nobody：请指一位植物类，树荫越厚越好。没有人想找个地方，把脸捂起来。虽然没有脸。

part turn
    if MY in dead
        Nobody：想起来，原来是这么疼的。请问，还能再忘掉吗？多查几遍锁，也许可以。
    else
        Nobody：请不要告诉她。她的妈妈是个淹死的英雄，这很体面。总比一件会走路的旧衣服强。
    choice 好。你就当今天什么也没听见。
        Nobody：谢谢。本来也只是别人的账。
        call SHRINK
    choice 忙起来就好了。钥匙给你。
        她接过去，抱在怀里，像抱着一个很硌人的孩子。
        call RELAPSE
    choice 体面不能拽着睡觉。她穿多大的鞋？
        Nobody：五寸七。不，现在该是七寸一，左脚大一点。
        她答得太快了，自己也愣住。
        if MY in dead
            Nobody：……还是想做一双。没有人穿，也想做。今夜不巡了。
        else
            Nobody：……您这里有皮子吗？针线是不大行的。今夜不巡了。
        remember wren_makes_shoes
        call GROW

part true_route
    她走下去的时候，你头一回听见了她的脚步声。

part false_route
    Nobody：哪里都行。反正是去躲着。

part refused
    Nobody：不给躲。您这个掌柜，比上一任狠心。

knot DAY20_END
    “第二十日。有人问我怎么不写那一夜中间那段。因为中间那段我最怕。”
    “绳子断了以后，我沉在井底。灯灭了，水是黑的，哪边都一样。”
    “我肺里还剩一口气，身上压着一整条河。我想，大个子数到哪儿了？”
    “明天再写。手冷。”
    goto NEXT_DAY
