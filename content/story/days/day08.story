visit MY03
    actor MY
    day 8
    order 1
    title 黄蜡笔
    commission 盖得住的墨
    description 普通的墨水盖不住蜡笔。Myth听说墨渍史莱姆的可以。
    monster 102
    reward 340

part absent
    小板凳今天自己往右晃了一下。你抬起头，门口没有人。

part enter
    Myth：请教一个技术问题。替一位同学问的。
    Myth：假如图上有一处蜡笔画的东西，怎么才能去掉？刮过了，烫过了，墨水一涂就滑开。
    你：画的是什么？
    她站了一会儿，解下面具，翻过来放在柜台上。
    那是一张地牢底层的旧图，描得很稚气。水闸旁边的死胡同里，有一扇黄色的门，把手是歪的。
    [serious] Myth：这张是我垫在底下描着玩的。上面那张，是妈妈的。
    Myth：我那时十岁。我觉得那条路走到头什么都没有，太可怜了，就给它画了个门。两张都画了。
    Myth：当天夜里发大水。她卷起图就走了，没有看。
    Myth：开完水闸，水从后面追上来，她打开图，看见最近的地方有一扇门。
    Myth：她会往那儿游的。她从来都信图。
    Myth：……勘误：没有什么同学。

part grew
    图筒里露出一角补考卷。“此墙可通行”被红笔圈了三圈，她没有擦。

part shrank
    图筒里露出一角补考卷，及格了。那条走廊补得很平，她如今都绕着东边走。

part relapsed
    她腰上的橡皮屑换成了大袋的。自从悟出那堵精神上的墙，她一天拜两回。

part topics
    topic 细看那扇门
        check information perception [bonus rapport]
            门画得很用心，有门框，有台阶，台阶一路往上。门边还画了一盏灯，怕人看不见。
            Myth：台阶一直画到了纸边上。我想让它通到我们家厨房。
            call LEARN("台阶一路往上")
        else
            那块纸被抠得太薄了。你只看出，九年来有根手指每天都在这里。
    topic 问行会为什么禁止在图上乱画
        check information knowledge [bonus rapport]
            你记得一条古怪的行规：带进地牢的图，一笔也不许多。后面的理由被虫蛀了。
            Myth：师父的那本还剩半句，“盖因地牢善仿”。他说是通假字，意思是要听话。
            call LEARN("地牢善仿")
        else
            Myth：因为会害死人。我就是例题，只是他们不知道。
            你想找一条行规来驳她，想起来的那几条都是讲墨水浓度的。
    topic 问她还告诉过谁
        Myth：没有。就你，还有一只猫。
        Myth：猫后来搬家了。你搬不了，所以我想，你比较合适。

part offer
    Myth：史莱姆类的墨最稠。我只要一小瓶，够涂一扇门就行。

part turn
    她把面具戴回去。那扇门正好贴在她的眉心。
    Myth：从那以后我只画标准图上有的东西。这样就算错了，也不是我的错。这个办法很好，对吧？
    choice 很好。守着规矩，她在天上也安心。
        Myth：嗯。我每晚都背一章给她听。
        call RELAPSE
    choice 你那时太小，本来就不该碰笔。
        [serious] Myth：是啊。现在也没有大多少。
        她把笔往袖子里缩了缩。
        call SHRINK
    choice 那条死胡同，你亲眼去看过吗？
        check influence willpower [bonus rapport]
            Myth：不用看，标准图上是墙……
            你：上回那条走廊也是墙。
            [serious] Myth：……在第七层。很远。我得多带几支铅笔。
            call PERSUADED
        else
            Myth：我不敢。万一墙上有指甲印呢。
            过了一会儿，她小声问第七层冷不冷。
            call WAVER

part true_route
    她带着一只空墨水瓶下去了。瓶子很小，她大概也没打算真的涂满。

part false_route
    她刚把一辈子最大的秘密告诉了你。她照着你指的方向走了，一次也没有回头核对。

part refused
    Myth：那就再留几天。反正它也不褪色。

visit DA02
    actor DA
    day 8
    order 2
    title 空锅
    commission 向同行借点油
    description Da的锅空了。他想找哥布林厨子借一块猪油，用劈柴来还。
    monster 112
    reward 380

part absent
    你又打开了那罐咸菜。

part enter
    Da来了，问了“吃了吗”，卸下锅，拿起勺，然后很慢地、很有礼貌地倒在了地上。
    大厅震了一下。小鸟飞起来，落在他鼻子上叫。
    Da：……没事。Da看看地。
    锅里是白水，煮着一块石头和一截皮带。
    你把咸菜罐递过去。他捏出一根，看了看，问你门外还有没有别人没吃。
    你：你上一顿是什么时候？
    他开始扳手指，扳完一只手，不好意思再扳了。
    Da：桥洞，六个。墓园门口，两个。磨坊的狗。镇长。
    你：镇长？
    Da：他路过。他说，闻着真香。
    [serious] Da：碗伸过来，Da就盛。回绝人的那个字，Da没有。

part grew
    他手背上画着三道炭印。说好三天，他饿成这样，还是按着点来了。

part shrank
    他是碰巧倒在你这儿的。你说过不等，他就没有记日子。

part relapsed
    他腰上的碗又多了几只。你夸过他好心，他这三天格外好心。

part topics
    topic 问是哪个字
        check information willpower [bonus rapport]
            他的嘴唇闭紧，鼓了一下，像要吐出一个“不”，又咽了回去。
            [serious] Da：说过一次。就一次。人就没了。
            call LEARN("说过一次")
        else
            他往你嘴里塞了一根咸菜。这个话题就这样被吃掉了。
    topic 看看他的猎具
        check information perception [bonus rapport]
            弓弦上挂着蛛网，捕兽夹里垫着干草。他的猎物都是拿劈柴跟魔物换的。
            Da：下不去手。都是，看着Da长大的。
            call LEARN("看着Da长大的")
        else
            你在他的箭袋里找到了六根葱。
            Da：射不远。但是，香。
    topic 帮他把锅架起来
        check cooperate
            你扶锅，他吹火。你翻出半袋受潮的面，他居然把它变成了一锅像样的疙瘩汤。
            Da：你，会看火。好。
            call TEAMWORK
        else
            你把皮带捞出来尝了尝咸淡。他看你的眼神，像是又多了一个要救济的。

part offer
    Da：哥布林类，有厨子。Da去借油。劈三天柴，还。

part turn
    他从怀里摸出最后一块饼，已经焐软了。门外恰好探进一个脑袋，是吃得很饱的镇长。
    镇长说，哎呀，什么这么香。Da的手已经伸出去了一半。
    choice 这块我订了。订给厨子吃。
        Da：……卖掉了。是掌柜的。Da没办法。
        镇长遗憾地走了。Da背过身，三口吃完，耳朵通红。
        Da：有力气了。明天，能早点开火。
        call GROW
    choice 给他吧，你不给心里更难受。
        饼过去了。镇长咬了一口，说有点硬，剩下的喂了鸽子。
        Da：鸽子，也吃了。好。
        call RELAPSE
    choice 这镇子吃定你了。躲几天吧。
        Da：嗯。山里，没有碗。
        他把饼放在门槛上，开始盘算往哪座山走。
        call SHRINK

part true_route
    他扶着墙下去了。不久，地底传来两位厨子互相推让的声音。

part false_route
    他饿得没有力气闻路，你指哪边，他就去了哪边。

part refused
    Da：没事。石头，还能再煮一回。

knot DAY08_END
    “第八日。小客人不肯看我，也不肯再碰蜡笔。她以为我不知道她为什么。”
    “我跟她讲了那天夜里的事，从头到尾。她听完，把我的袖子哭得比头发还湿。”
    “然后她画了一下午，画得满地都是。这就对了。”
    你往前翻，又往后翻。她没有写那天夜里究竟是什么事。她以为不会有人忘。
    goto NEXT_DAY
