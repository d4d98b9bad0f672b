visit DW05
    actor DW
    day 18
    order 1
    title 另一头
    commission 追问拾荒者
    description 一个哥布林卖给绳匠们半截旧缆绳。他们想知道，它究竟是在哪儿捡的。
    monster 111
    reward 620

part absent
    一个哥布林在门口兜售半截旧缆绳，上面打满了结。没有人认得那些结，它只好拿去晾袜子。

part enter
    高先生把一盘旧绳子放在柜台上，然后整个人往后退了一步。
    Clot：一个哥布林拿来卖的，要两个铜板。我一摸就知道是我搓的，我……我什么也没摸出来。
    Lach：与铺里那半截合计，二百九十七……合计若干尺。
    Atros：断口。没看。
    [serious] 谁也不说话。大衣像一口快开的锅。
    绳子盘得整整齐齐，晒干了，还上过油。淹死的人不会这样收拾绳子。
    绳尾打着三个结，一个挨一个，样子各不相同。
    Clot：这是结绳记账的老法子。头一个是“料”，第二个是“尺”，第三个是“剪”。
    Lach：每个结后面都缀了一个小环。小环的意思是……
    Atros：“验收合格”。
    Clot：她在挖苦我。
    Lach：挖苦你？明明是挖苦……等一下。大姐，料怎么了？
    Clot：尺又怎么了？
    两颗头一起慢慢往上仰。Atros把头盔拉下来盖住了脸。

part grew
    头盔底下，Atros的眼睛没有闭上。这几天她一直在等一个开口的机会。

part shrank
    Atros在兜里摸那四团蜡。不知道最好，你也是这么说的。

part relapsed
    Atros已经在小声练习“不怪”了。一家人就该这样，你说过的。

part topics
    topic 问哥布林说是在哪儿捡的
        check information knowledge [bonus rapport]
            你懂几句哥布林话。他们转述的那个词不是“水底”，是“挂钩”。
            你回过头。柜台后面的墙上有个空钩子，墙皮上留着一圈绳子的印。
            call LEARN("空钩子")
        else
            你把那个词译成了“岳母”。大家都觉得不太可能。
    topic 顺着绳子一寸一寸摸过去
        check information perception [bonus rapport]
            离绳尾一人高的地方，有一段被轧扁了，印着一排整齐的齿痕。
            Lach：间距两寸。是闸底的齿轮。绳子被卷进去过。
            call LEARN("齿痕")
        else
            你摸了一手的油，和一根刺。Clot说那是烂麻的刺，说完捂住了嘴。
    topic 帮他们把两截绳子对起来
        check cooperate
            你拉着一头，他们拉着另一头。两个断口碰到一起，严丝合缝。
            Clot：接得上。九年了，还接得上。
            call TEAMWORK
        else
            三双手都抖得厉害，绳子最后把你们四个缠在了一起。

part offer
    Lach：我们要找那个哥布林类问清楚。现在就去。只要不是留在这里，去哪儿都行。

part turn
    Clot：其实也不用问了，是吧？不管谁有什么事，我都不怪，咱们回家，我给你们烙饼。
    Lach：同意。我也一概不怪。
    Atros：不怪。
    三个声音都在发抖。他们一起等着你说句圆场的话。
    choice 多好的一家人。回去吃饼吧。
        他们道了谢，互相道了歉，又为道歉道了歉。大衣的扣子全扣上了，一直扣到顶。
        call RELAPSE
    choice 几个绳结而已，也许是哥布林乱打的。
        Lach：对。有这个可能。猴子也能打出验收合格。
        call SHRINK
    choice 我数到三，一起说自己干了什么。
        “我掺了烂麻！”“我量短了！”“我剪的。”
        [serious] 静了一瞬。
        Lach：你掺了烂麻？在我们家的绳子里？
        Clot：你喝酒了是不是！我就知道那坛子不是猫打的！还有你，你说是断的！
        [neutral] 他们吵得吊灯直晃。你从没见过这么高兴的三个人。
        remember dwarfs_confessed
        call GROW

part true_route
    高先生走向里门，三段各有各的步调，像一条站起来的毛毛虫。

part false_route
    他们满脑子都是那三个结，谁也没有留意脚下的路越来越不对。

part refused
    Atros：绳子，带走。两个铜板呢。

visit UN05
    actor UN
    day 18
    order 2
    title 第三个抽屉
    commission 一朵给活人的花
    description Nobody想要一朵花。不知道送给谁，只知道那个人大约四尺高。
    monster 133
    reward 740

part absent
    你踢了一脚第三个抽屉，它开了。里侧有几道刻痕。你看了一会儿，又把它推了回去。

part enter
    Nobody：四百道锁都查过了，一直觉得还漏了一道。昨夜想起来，在您这边。
    它指着柜台的第三个抽屉。你踢了一脚，抽屉开了，里面只有灰。
    Nobody：不是里面。请整个抽出来，竖着放在地上。
    抽屉长得没有道理，竖起来快有一人高。里侧刻着四道横线，一道比一道高一点点，几乎挤在一起。
    Nobody：二十七天，量了四回。小孩子哪有长那么快的。
    Nobody：量的人一定是知道，以后量不着了。
    [serious] 手套往上移。在那四道上面，还有一道，又一道，一直刻到抽屉的尽头。
    每道旁边一个数：十二，十三，十四。
    Nobody：这些是猜的。
    Nobody：猜到十九，抽屉就不够长了。
    if MY not in dead
        你每隔几天就见一回那顶尖兜帽。最上面那一道，差不到半寸。
    if kept_crystal
        旁边的抽屉里，那块黑水晶忽然哼起歌来。Nobody跟着哼了下半句，在同一个地方跑了调。
        你把水晶放进它的领口。没有听见落地的声音，两点光却亮了许多。
        call GROW_BY(2)

part grew
    它在抽屉前蹲了很久，钥匙一声没响。空着这件事，它已经练得不错了。

part shrank
    它把手背到身后，不再碰那些刻痕。别操谁的心，是你吩咐的。

part relapsed
    你的地板亮得晃眼，烟囱也通了。隔着大衣，你隐约看得见后面的墙。

part topics
    topic 看看最底下那道刻痕
        check information perception [bonus rapport]
            最底下那道旁边，有人用很小的力气刻了两个字母，M和y。y的尾巴朝着反方向。
            Nobody：“我的”。是外国话里“我的”的意思。……是谁的？
            call LEARN("M和y")
        else
            你把头伸进抽屉，被一只住了九年的蜘蛛请了出来。
    topic 问它想不想见见这个孩子
        check information willpower [bonus rapport]
            钥匙响成一片。你等它们静下来。
            [serious] Nobody：见了，就得说“你认错人了”。或者更糟，对方说这句。
            Nobody：没有人害怕。
            call LEARN("你认错人了")
        else
            Nobody：本店不接待儿童。
            它说得又快又响。这一句，它一定练过很多遍。
    topic 请它也给你量一回
        它让你靠墙站好，用一把钥匙在你头顶划了一道。
        Nobody：比刚来的时候矮了。欠债都这样。别踮脚。
        最后三个字，它说得特别顺口。

part offer
    Nobody：想要一朵花，植物类的都好。欠了九个生日，总得先还一个。

part turn
    远处响了一声，是哪道锁被风碰了。Nobody的帽子转了过去，身子还蹲在抽屉前。
    Nobody：第八十八道。该去看看的。可是这里还没有看完。
    choice 让它响。你再猜一道二十岁的。
        check influence perception [bonus rapport]
            你把钥匙递到它手里，指了指抽屉上方的墙。
            Nobody：二十岁就不怎么长了。会长别的，脾气，主意。
            它在墙上刻了很轻的一道。第八十八道锁响了一夜，没有人理它。
            call PERSUADED
        else
            它跑去看了锁，又跑回来看抽屉，来回三趟。最后一趟，它在抽屉这边待得久一些。
            call WAVER
    choice 去吧，抽屉我替你收好。
        Nobody：有劳。出了一道，别的也得重查。今夜查两遍。
        call RELAPSE
    choice 孩子早长大了，不需要你了。
        [serious] Nobody：那就好。那就是最好的结果。
        它把抽屉装了回去，推得严严实实。
        call SHRINK

part true_route
    Nobody：请问，十九岁的人，还喜欢黄色吗？

part false_route
    Nobody：那边不长花。也许今年长了。

part refused
    Nobody：也对，还不知道往哪儿送。花等不了，没有人可以等。

knot DAY18_END
    “第十八日。趁还记得，把那一夜写下来。”
    “绳子短了三尺，我吊在半空，脚尖底下就是齿轮。我是倒挂着用杆子捅开的闸。”
    “水一来，绳子卷进了轮子，把我往里拖。我扯了三下，心想那么粗的缆，那丫头哪里剪得动。”
    “一下就断了。我这辈子没见过那么烂的绳子。愿它的作者长命百岁。”
    goto NEXT_DAY
