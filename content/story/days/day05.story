visit DA01
    actor DA
    day 5
    order 1
    title 吃了吗
    commission 汤里缺一味
    description Da的汤还差一把蘑菇。他要的是植物类，话多一点的也没关系，煮了就安静了。
    monster 131
    reward 260

part enter
    你先闻到了洋葱。然后一对鹿角小心翼翼地转着角度进了门，底下跟着一座披毛皮的小山。
    Da：吃了吗？
    你想了想。签约以来，你吃的主要是前任留下的一罐咸菜。
    小山没有等你回答。他卸下背上的铁锅，锅里的汤居然一路都是开着的。
    Da：Da。打猎，做饭。喝。
    汤烫得你直掉眼泪。他蹲在旁边看着，鹿角上一只褐色的小鸟也看着。
    他又盛了一碗，放在柜台的角上，那里没有人。台面上恰好有一圈旧碗印。
    你：你以前来过？你认识上一任掌柜？
    Da：嗯。
    你：她叫什么？
    Da抬起手，指了指头上的鸟。鸟正在啄自己的脚。
    你：对，很可爱。我是问她叫什么。
    他看了你一会儿，叹了口气，给你添了一勺。

part topics
    topic 看看他自己的碗
        check information perception [bonus rapport]
            他腰上挂着十几只碗，只只有缺口、有油光。只有最大的那只落着灰。
            Da：Da的碗。轮到它，锅就空了。
            call LEARN("Da的碗")
        else
            你刚往他腰间看了一眼，手里就又多了一碗汤。
    topic 辨认汤里的香料
        check information knowledge [bonus rapport]
            你尝出了盲葱。这东西只长在地牢最底层，见光就化，没有哪个猎人下得了那么深。
            Da：小时候，常吃。
            call LEARN("盲葱")
        else
            你猜是胡椒。Da摇头。你猜是茴香。Da说，别猜了，知道了就喝不下了。
    topic 问他住在哪儿
        Da：昨天，桥洞。前天，磨坊。
        你：今天呢？
        Da：不是桥洞，不是磨坊。

part offer
    Da：汤，差一把蘑菇。植物类。Da轻轻地摘。

part turn
    你摸出几个铜板。他往后一缩，鹿角撞得吊灯直晃。
    [serious] Da：收回去。拿了钱，你明天会等。
    Da：等了，Da不来，不好。
    choice 那就不给了。你真是个好心人。
        他很高兴，把锅底最后一点也刮给了你。他的肚子响了一声，他说是鸟。
        call RELAPSE
    choice 我不等。你想来就来，想走就走。
        Da：好。这样，好。
        他看上去轻松多了，已经在望着门外。
        call SHRINK
    choice 拿着。我就是要等，三天后这个点。
        check influence willpower [bonus rapport]
            你的手一直伸着。小鸟先受不了，飞下来叼走一枚，丢进他的兜帽。
            [neutral] Da：……三天。Da数数看。
            call PERSUADED
        else
            他收了一枚，又趁你不注意，把它埋在了你的碗底。不过他问了一句，三天是几天。
            call WAVER

part true_route
    他进里门时没有看路，手在墙上搭了一下，像搭一位长辈的肩。

part false_route
    Da朝那个方向闻了闻，又看看你，没说什么。

part refused
    Da：没事。汤淡一点，多喝一碗。

visit FE02
    actor FE
    day 5
    order 2
    title 每周的遗嘱
    commission 被叼走的遗嘱
    description Ferdia上周的遗嘱被一条狗叼进了地牢。他不想让两份遗嘱同时生效。
    monster 122
    reward 250

part absent
    今天是Ferdia立遗嘱的日子。最后那一份，总算用上了。

part enter
    Ferdia：掌柜的，识字吧？劳驾做个见证。
    他铺开一张纸，抬头是“遗嘱”，编号四百六十八。
    Ferdia：每礼拜立一份。公证人不肯再见我了，说我浪费他的悲痛。
    你往下读。盾给铁匠，靴子给脚一样大的人，存款十一个铜板，给发现尸首的那位压惊。
    最后一条是：矛，还给。
    你：还给谁？后面没写。
    [serious] Ferdia：四百六十八份，都卡在这儿。就是大水那年的测路人。
    Ferdia：我跟她搭伙走了六年地牢，她救过我两回。
    Ferdia：我记得她嫌我打呼，记得她吃鱼不吐刺。笔一落到这儿，就跟踩空了一级台阶似的。
    Ferdia：连人家名字都能忘。你说，我算个什么东西。

part grew
    等你看遗嘱的工夫，他朝门外望了望，见没有人，悄悄坐到了板凳上。

part shrank
    板凳就在脚边，他偏站着。你上回问他怪谁，他觉得这膝盖就该疼着。

part relapsed
    他的膝盖比上回肿了一圈。你夸过他是好汉子，他回去又捶了两拳。

part topics
    topic 问矛是怎么到他手里的
        check information knowledge [bonus rapport]
            你：测路人下水，不会不带测深杆。它该跟她一起留在底下。
            [serious] Ferdia：是带下去了，我亲眼见的。可水退以后有天早上醒来，它就在我床头。
            Ferdia：我一直当是她来讨债。
            call LEARN("就在我床头")
        else
            Ferdia：水退那阵子的事，都是糊的。全镇都糊，大概是泡的。
            他敲敲脑袋，侧过头控了控，什么也没控出来。
    topic 留意遗嘱的背面
        check information perception [bonus rapport]
            背面印着前一张纸的笔痕，密密麻麻全是数字，每一行都停在二百八十一。
            Ferdia：睡不着，数羊。我那片草场就这么大。
            call LEARN("二百八十一")
        else
            背面是一张膏药的广告，被人很仔细地看过，折痕都毛了。
    topic 问遗嘱里有没有你的份
        他认真想了想，添上一条：欠掌柜的门框一个，从靴子里扣。
        Ferdia：你脚多大？……可惜了。

part offer
    Ferdia：上礼拜那份让条狗叼下去了，犬类，嘴里还提着灯。得追回来，不然靴子就许了两家。

part turn
    他把笔递给你，指着见证人那一栏。上面有一行印好的小字：立嘱人神志清醒，死而无憾。
    choice 签。能这样看淡生死，是条汉子。
        Ferdia：过奖。争取这是最后一回麻烦你。
        call RELAPSE
    choice 忘了名字，确实说不过去。
        [serious] Ferdia：是吧。
        他点点头。这句话够他嚼一个礼拜。
        call SHRINK
    choice 全镇都忘了，这不是你的错。我不签。
        check influence knowledge [bonus rapport]
            你：一个人忘是没良心。一百九十户一起忘，是出了事。
            Ferdia：……我倒没这么算过。
            [neutral] Ferdia：没见证就不作数。那这礼拜，我还得留神别死。真麻烦。
            call PERSUADED
        else
            Ferdia：别人是别人。
            他收起那张没签成的纸，嘟囔说这几天只好先走路靠边了。
            call WAVER

part true_route
    Ferdia：要是它咬我，我就站着让它咬完。小狗也得练手。

part false_route
    他把新遗嘱压在你的墨水瓶底下，说万一呢，省得你找。

part refused
    Ferdia：那就让两家打官司去吧。一家一只。

knot DAY05_END
    “第五日。跟我上来的那个小家伙学会了烧水。角还没有拇指长，顶着锅盖到处走。”
    “他一整天蹲在门口看天，问我那个盖子是谁的锅。”
    “大个子又来了。说了第四遍。他哭起来像有人在拖柜子。”
    goto NEXT_DAY
