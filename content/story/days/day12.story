visit AU03
    actor AU
    day 12
    order 1
    title 未结案
    commission 被卷走的催办函
    description 行会寄给Audrey的催办函，都“不慎”掉进了缠账藤里。现在她需要至少找回一封。
    monster 132
    reward 420

part absent
    下午三点，你不知怎么烧了一壶水。

part enter
    Audrey是下午三点来的，自带茶叶。她拿出两只杯子，皱了皱眉，把一只推给你。
    if myth_knows_patron and MY not in dead
        Audrey：今早那个制图学徒在街对面朝我鞠了一躬，然后瞪了我一眼，然后又鞠了一躬。是你教的？
    Audrey：我经手过四千一百零六宗理赔，结案四千一百零五宗。今天谈那个一。
    她解开锁链，翻到账册的第一页。当事人一栏是空的，墨水在那里聚成小珠，怎么也渗不下去。
    [serious] Audrey：大水第二天一早，我十九岁，上班第三天。死亡证明只差我一个签名，签了，孤儿就能领八千金币。
    Audrey：我算了生还率。百分之零点三。
    Audrey：照惯例，小于一就舍掉。那孩子坐在我对面，脚够不着地。
    Audrey：她问我，姐姐，零点三，是不是还有一点？
    [serious] Audrey：我说，是。
    Audrey：我没有签。她一个铜板也没拿到，当年冬天就进了学徒房。
    Audrey：这是我一生中唯一一次感情用事。造成损失八千金币，及童年一个。
    if MY in dead
        Audrey：她的那一宗，前几天也到了我桌上。我签了。那一宗，没有零点三。

part grew
    她往杯里放糖，没有称。自从那回开了口，她偶尔会这样放纵一下。

part shrank
    她每说两句就看一眼门口。你提过辞退的事，如今已涨到百分之四十一。

part relapsed
    账册里夹着那份十四年的日程。今天这场谈话，原本排在第六年。

part topics
    topic 观察那些渗不下去的墨珠
        check information perception [bonus rapport]
            墨珠在动。它们被什么东西往下吸，又被纸死死拽住，九年来一直在拔河。
            Audrey：别处的记录，那个名字都是干干净净没了的。只有我这一页，还没输。
            call LEARN("还没输")
        else
            你凑得太近，一颗墨珠滚上了你的鼻尖。她用镊子把它夹回了原位。
    topic 问未结案在条文上算什么
        check information knowledge [bonus rapport]
            你：只要没结案，当事人在法律上就还活着，谁也无权处置。
            Audrey：是的。不得继承，不得注销，不得“以任何方式消耗”。最后这条是防食人魔的。
            地板底下，有什么东西不舒服地动了动。
            call LEARN("以任何方式消耗")
        else
            Audrey：算我的年终考评。连续九年，乙下。
            你想再问条文，她已经把那一页翻了过去，只留一根手指夹在里面。
    topic 和她一起重算那个零点三
        check cooperate
            你报水深，她拨算盘。算到一半，她把绳长、门和钟声都添了进去。
            Audrey：每一项都是坏消息，乘在一起却变大了。我一定是累了。
            call TEAMWORK
        else
            你把小数点碰掉了。测路人一度有三成的希望，Audrey看着那个数，很久才改回去。

part offer
    Audrey：行会的催办函，我都失手掉进了地牢的通风口。一百零八次。下面是植物类，请指路。

part turn
    她把两只杯子摞起来，又分开。
    Audrey：此后我再没有做过一件没算清楚的事。请确认，这是正确的改进方向。
    choice 那是你做过最好的一件事。
        check influence perception [bonus rapport]
            你：四千多宗，你只把这一宗放在第一页。没有人会把耻辱锁在手腕上，天天擦。
            [serious] Audrey：……不予采信。
            [neutral] 她摘下眼镜擦了很久。再戴上时，她说，再来一次，她大概还是不签。
            call PERSUADED
        else
            Audrey：请出示依据。
            你出示不了。她等了一会儿，还是把这句话记在了“待核”里。
            call WAVER
    choice 正确。当年就该把零点三舍掉。
        Audrey：谢谢。四舍五入是文明的基础。
        call RELAPSE
    choice 一次就害了个孩子，是该怕。
        [serious] Audrey：是。我每次想做点什么，就想一想那双够不着地的脚。很有效。
        call SHRINK

part true_route
    Audrey：找回来以后，我可能还会失手。我的手在这方面很不可靠。

part false_route
    她把茶叶留给了你，说下次来再喝。

part refused
    Audrey：那我只好如实汇报：函件被植物吃了。反正他们已经觉得我需要休假。

visit DA03
    actor DA
    day 12
    order 2
    title 兜帽
    commission 一撮不灭的炉灰
    description 雨下个不停，Da在哪儿都生不着火。炉灰幼龙打的喷嚏，可以烧上一整个月。
    monster 151
    reward 460

part absent
    墙角有一块地方特别暖和，地牢整天都把那里焐着，像在等谁来坐。

part enter
    Da湿透了，毛皮兜帽吸饱了水，压得他抬不起头。
    你说，脱下来烤烤吧。他说，嗯。他没有动。
    你踩着板凳去帮他。兜帽掀了下来，鹿角没有跟着下来。
    兜帽上有两个锁了边的洞，针脚很粗，是很多年前缝的，后来又放大过好几次。
    [serious] Da：……Da，是底下生的。
    Da：第七层。没有妈妈，墙就是妈妈。
    Da：有一天，全是水。水里有个人，从门里出来。她有半块饼，泡烂了。她分给Da。
    Da：Da就跟着饼，上来了。
    粗重的声音：……瘦了。
    Da：没瘦。
    [neutral] Da：帽子，她缝的。她说，戴上，别人就当角是帽子的。

part grew
    他怀里鼓着一小块，是半张饼。他说这是掌柜订的，不能给人。

part shrank
    他的毛皮上挂着松针。他听你的话进山躲了三天，山里也下雨。

part relapsed
    门外落着一排鸽子。自从那块饼以后，它们也归他管了。

part topics
    topic 问“从门里出来”是什么门
        check information knowledge [bonus rapport]
            你：第七层的水闸旁边，照图上说没有门。
            Da：本来没有。那天，忽然有了。黄的。
            Da：Da跟人说过。Da说得慢，人家喝完汤，就走了。
            call LEARN("忽然有了")
        else
            你问得太绕。Da想了很久，回答：开的那种。
    topic 问他是不是什么都记得
        check information willpower [bonus rapport]
            他的眼睛在湿头发后面发着微光。你没有后退。
            [serious] Da：家里，不吃自己孩子的。二十七天，Da都记得。
            Da：记得的，说不出名字。嘴会被捂住。得别人，自己猜。
            call LEARN("得别人，自己猜")
        else
            Da：记得。你前天，没吃早饭。
            他眼里那点微光一晃，你先挪开了目光。再抬头，面前多了一碗汤。
    topic 问他今年几岁
        他伸出两只手，想了想，又借了小鸟一只爪子。
        你：十四？那这把胡子呢？
        Da：六岁，就有了。

part offer
    Da：柴都湿了。龙类，打个喷嚏，Da接着。

part turn
    他抱着湿兜帽，缩在墙角，想让自己显得小一点。
    Da：镇上知道了，会赶Da。所以Da，多给。给得多，就不赶。
    Da：你知道了。Da给你，加两个蛋？
    choice 好啊。你对大家好，大家自然容得下你。
        他给了你四个。那是他留着孵的。
        call RELAPSE
    choice 瞒不住的话，就趁早换个镇子。
        Da：嗯。包袱，一直是打好的。
        call SHRINK
    choice 不要蛋。这个墙角租给你，每天来扫干净。
        check influence perception [bonus rapport]
            你早看出来了，他每回都蹲在同一个墙角，那里的烟熏印正好是一口锅的形状。
            Da：不用给，也能待？扫地，就能待？
            他当场扫了三遍，把蛋揣回了自己怀里。
            call PERSUADED
        else
            Da：每天，太多。隔天。
            他留下了一个蛋，犹豫一下，又拿回去半个。是熟的。
            call WAVER

part true_route
    他没戴兜帽就下去了。一路上，墙壁都往两边让了让。

part false_route
    他在自己出生的地方，照着你说的，拐向了一条他明知不对的路。

part refused
    Da：那就，吃凉的。凉的，也是饭。

knot DAY12_END
    call FEE_3
    [pin DAY12_END.32] 这一次翻身格外久。深处有几扇很大的门，被从里面推开了。
    “第十二日。第三期交了。镇上人你一把我一把凑的，钱箱里有顶针，还有一颗乳牙。”
    “我算了后两期。算了三遍。”
    “给小家伙缝了顶帽子。今天不想算了。”
    goto NEXT_DAY

sub FEE_3
    轻柔的声音：第三期啦。我最近学会了用成语，还学会了复利，两样都让人欲罢不能。
    call COLLECT(3)
    粗重的声音：收讫。
    缝没有马上合拢。底下传来一阵闷响，整张柜台都跟着抽了一下。
    choice 你不舒服？
        粗重的声音：卡着。
        轻柔的声音：上一位。九年了，咽不下去，也吐不出来。好像有谁在外头拽着她的一根线头。
    choice 活该。
        轻柔的声音：别这么说。我们也不爱吃人，又咸，心事又多。可契约是这么写的，我们又不会自己编。
    轻柔的声音：明天起，A级的货也上架了。它们很贵，也很能挣，还很能把人打死。下一期是七天。
    let favourite = furthest([MY, FE, DW, SA, AU, DA, UN])
    if favourite != ""
        轻柔的声音：对了，{name_of(favourite)}最近有点不一样，是叫你聊的吧？要找人接班，就别半路换人。
    elif count(dead) < 7
        轻柔的声音：对了，你的客人们还都是老样子。光顺着人家说，可聊不出接班的来。
