visit DW02
    actor DW
    day 6
    order 1
    title 最底下的那个
    commission 结实的藤皮
    description Clot想找一种比麻更结实的纤维。她说只是随便看看，并且带了三只麻袋。
    monster 132
    reward 240

part absent
    镇东的绳铺没有开门。门口那捆麻淋了雨，也没人收。

part enter
    高先生是睡着进来的。头歪在一边，胸口打着呼噜，只有两条腿蹑手蹑脚。
    大衣的下摆掀开一角，露出一张圆脸。
    if humoured_dwarfs
        Clot：嘘。老板，有件事要吓你一跳：我们其实是三个人。
    Clot：他们俩午睡呢，雷打不动半个钟头。我九年没跟人单独说过话了，让我说两句，就两句。
    Clot：那年麻贵。真的贵，贵得没道理，我又想给小妹攒一顶新头盔，她那顶是锅改的。
    [serious] Clot：我就往一根缆绳里掺了三成烂麻。就一根。我想，卖给谁拴船，船又不会怎么样。
    [serious] Clot：那天夜里测路人来拍门，要最长的绳子。最长的就是那根。
    Clot：拉上来的时候，只剩半截。
    Clot：他们俩到现在都不知道。他们对我那么好，一句重话都没有，我真是……这是不是超过两句了？

part grew
    大衣兜里露出六个饼。Lach睡着了，手还按在上面，大概数过两遍。

part shrank
    大衣兜里露出五个饼。如今他们家买什么都买五个，图个吉利。

part relapsed
    大衣兜里还是上回那五个饼。谁都说不爱吃，已经长毛了。

part topics
    topic 问她见没见过绳子的断口
        check information knowledge [bonus rapport]
            你：烂麻拉断的，断口该像扫帚一样散开。是那样吗？
            [serious] Clot：我没敢看。小妹一把就收走了。我只摸到一下，断口是齐的，怪扎手。
            call LEARN("断口是齐的")
        else
            Clot从麻的产地讲起，讲到沤麻的水温。上面翻了个身，她就不敢讲了。
    topic 听听上面两位的呼噜
        check information perception [bonus rapport]
            Lach在说梦话，翻来覆去是“三尺”。Atros的右手在梦里一张一合。
            Clot：他们天天做噩梦。准是让我压的。不对，是我被压着。反正怪我。
            call LEARN("天天做噩梦")
        else
            一高一低，配合得很好。你打了个哈欠，Clot问要不要上来一起。
    topic 问那顶头盔买了没有
        Clot：买了。她天天戴着。
        Clot：所以我才要待在最底下呀。在这儿看不见它。

part offer
    Clot：我想找点结实的藤皮，植物类的。不做什么，就是想知道，最结实能有多结实。

part turn
    胸口的呼噜停了一拍，又接上。Clot把声音压得更低。
    Clot：你说句公道话，是不是我害的？你说是，我好受些；你说不是，我也好受些。
    choice 都过去了。他们不问，你就别提。
        Clot：对，对，提了大家都难受。我往后再多让着他们点。
        她想了想还有什么可让的，决定从今天起踮着脚走，让上面看得远些。
        call RELAPSE
    choice 不知道。三成烂麻能吊多重，你试过吗？
        Clot：……没有。我光顾着难过了。
        Clot：她才一百来斤。三成烂麻，按说吊头牛也……咦？
        她的手指头自己搓动起来。她忘了难过，在想绳子。
        call GROW
    choice 绳子断不断，都是命。
        Clot：命啊。那命为什么偏挑我那根呢？准是我那年没给灶神上供。
        call SHRINK

part true_route
    Atros：……到了？
    Clot：刚到刚到，什么也没说，走吧。

part false_route
    她驮着两个熟睡的人，朝你指的方向走去，一路小心地避开每一个坑。

part refused
    Clot：不要紧，我本来也就是来说话的。你这柜台底下该扫了。

visit UN02
    actor UN
    day 6
    order 2
    title 多出来的一把
    commission 给钥匙拓个模
    description 那把生锈的钥匙快要锈断了。Nobody想用史莱姆的软蜡留一个模子。
    monster 101
    reward 300

part absent
    里门的锁发涩了。你这才知道，它原来每天都有人上油。

part enter
    Nobody今天记得从柜台外面绕。它把一块手帕放在台面上，一层一层打开。
    里面是那把生锈的钥匙，腰上裂了一道纹。
    Nobody：昨夜试到第三百道锁，它响了一声。没有人吓坏了。
    你：它不是哪道锁也不开吗？断了就少试一把。
    Nobody：四百道锁，九年，一百三十一万四千次，它一次也没有转动过。
    [serious] Nobody：可是别的钥匙都是铁的味道。只有这一把，是晚饭的味道。
    你拿起来看。它比别的钥匙小，也薄，不像是用来关住什么的。
    柄上缠过线，早烂了，只剩一点黄。
    Nobody：请轻一点。虽然不知道为什么。

part grew
    它绕过小板凳的时候，手套在那个高度停了一下，像是打招呼。

part shrank
    它今天没有看那只板凳，特意绕得很远。

part relapsed
    钥匙比上回响得急。你说差事要紧，它把每夜的巡查提前了一个钟头。

part topics
    topic 辨认钥匙的式样
        check information knowledge [bonus rapport]
            你：两个齿，镇上铁匠的手艺。这是民房的钥匙，地牢里当然没有它的锁。
            Nobody：民房。就是那种，里面的人自己想待在里面的房间？
            call LEARN("民房的钥匙")
        else
            你说可能是开罐头的。它认真地道了谢，说今夜会把罐头也列入巡查。
    topic 问它到底在防谁
        check information willpower [bonus rapport]
            两点光暗下去。大厅冷了，你搓着手，没有把话收回。
            [serious] Nobody：下面的东西出不出来，其实无所谓。是不能让上面的进去。
            Nobody：有一个跑得很快的。一不留神，就钻进来了。
            call LEARN("跑得很快的")
        else
            Nobody：防没锁好。
            你问没锁好会怎样。它说，那就得再锁一遍。
    topic 请它喝杯茶
        它道了谢，端起来，从领口倒了进去。很久以后，下面传来一声水响。
        Nobody：好茶。这只杯子里原来是不是有条鱼？

part offer
    Nobody：想趁它没断，拓一个模子。史莱姆类就可以，按一下，不会弄疼的。

part turn
    它把钥匙包好，又拿起来，看样子是打算串回环上。
    Nobody：今夜还有四百次。也许撑得住，也许就断在里面了。可是漏掉一把，巡夜就不完整。
    choice 今夜放它一天假，贴身收着。
        check influence perception [bonus rapport]
            你指了指大衣左胸。那里有个口袋，是全身唯一没有磨损的地方。
            钥匙落进去。手套在口袋外面按了一会儿。
            [neutral] Nobody：原来这里是放东西的。一直以为是漏风。
            call PERSUADED
        else
            Nobody：那就……只试两百次。轻轻地。
            它把钥匙串了回去，又垫上一角手帕。
            call WAVER
    choice 规矩不能坏。我帮你缠根铁丝。
        你把它缠得像个伤兵。Nobody很感激，说这样一来，每道锁可以试两遍了。
        call RELAPSE
    choice 没用的东西，断了就扔吧。
        [serious] Nobody：是。没用的东西，是不该留这么久。
        它说这话时，低头看的是自己。
        call SHRINK

part true_route
    它捧着手帕走下去，像端着一碗很满的汤。

part false_route
    Nobody：那边没有软的东西。不过您既然这么说了。

part refused
    Nobody：那就记在心里吧。请问，一般是记在哪个位置？

knot DAY06_END
    “第六日。绳匠家三个一起来的，在门口为谁先进吵了半个钟头。真好听。”
    “家门钥匙还在兜里。小客人脖子上挂着另一把，我给两把都缠了黄线。”
    “跟她说了，等妈……等掌柜的下班，一起回去。”
    划掉的那个字，划得很轻。
    goto NEXT_DAY
