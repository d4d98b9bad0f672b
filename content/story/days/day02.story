visit FE01
    actor FE
    day 2
    order 1
    title 最凶的那个
    commission 一把硬鬃
    description Ferdia点名要店里最凶的东西。退而求其次，他要一把能刷矛杆的硬鬃。
    monster 141
    reward 170

part enter
    门口暗了一下。一个花白头发的大个子侧着身挤进来，肩甲在门框上刮出一道新印。
    新印旁边有一道旧印，高低分毫不差。
    Ferdia：掌柜的，新开张？我叫Ferdia，扛盾的。你这儿最凶的是什么？
    你：眼下进得到的货里，大概是一把扫帚。
    Ferdia：吃人吗？
    你：它会追着人的脚扫。
    他脸上的失望很克制，像个赶了远路却听说戏已经散场的人。
    Ferdia：不碍事。小店都是慢慢做起来的。往后进了要命的货，给我留着。
    他把盾随手往地上一扔，却先用袖子擦净一块墙，才把那杆系着缎带的矛靠上去。

part topics
    topic 打量那杆矛
        check information perception [bonus rapport]
            矛杆上每隔一尺有一道刻度，握处磨得发亮，比他的手小两圈。
            你：这是根测深杆，后来才装的矛头。不是你的。
            [serious] Ferdia：替人拿着。人家没说拿到什么时候。
            call LEARN("测深杆")
        else
            你伸手想摸。盾不知怎么已经从地上到了你和矛之间。
            Ferdia：扎手。
    topic 问他为什么专找凶的
        check information willpower [bonus rapport]
            他说为了钱。你看着他，不接话。他又说为了名。你还是不接话。
            [serious] Ferdia：欠着十九下。总得找个地方还上。
            call LEARN("十九下")
        else
            Ferdia：大夫让我多活动。
            你等着下文。他等着你换个问题。他比你能等。
    topic 请他帮忙扶正吊灯
        check cooperate
            你踩着他的盾升到半空，他稳得像块地基。
            Ferdia：好了就说一声。没听见你说，我是不会撒手的。
            call TEAMWORK
        else
            你说“松手吧”，他没松。你又说了两遍。最后吊灯是连着一块天花板下来的。

part offer
    Ferdia：那就扫帚吧，构造类的都成。我要一把硬鬃，矛杆的刻度里积灰了。

part turn
    他弯腰去捡盾，膝盖响得像掰断了一根柴。他扶着柜台，半天没直起来。
    Ferdia：不碍事。药铺有种膏药，说贴三个月能好。三个月，谁做那么长远的打算。
    choice 好汉子，这点疼算什么。
        Ferdia：就是这话。
        他照着膝盖捶了一拳，脸白了，笑得很满意。
        call RELAPSE
    choice 疼就坐会儿。板凳又不收钱。
        他拿脚尖探了探那只小板凳，没有机关。最后还是坐了，膝盖顶到下巴。
        Ferdia：……就一会儿。别跟人说。
        call GROW
    choice 自己的身子糟蹋成这样，怪谁？
        [serious] Ferdia：怪我。掌柜的是个明白人，镇上就没人肯这么说。
        call SHRINK

part true_route
    他举盾走进里门，拿出了迎战一支军队的架势。远处传来扫地的声音。

part false_route
    Ferdia：这条道听着不像有扫帚。也好，兴许有惊喜。

part refused
    Ferdia：不碍事，我拿袖子擦。也擦了九年了。

visit DW01
    actor DW
    day 2
    order 2
    title 一张票
    commission 赎回线轴
    description 高先生的一只线轴被哥布林捡走了。高先生强调，他是一个人去。
    monster 111
    reward 160

part enter
    进来一位很高的先生。他戴着三顶头盔，分别在头上、胸口和膝盖附近。
    Clot：下午好呀，我是一个普普通通的高个子人类，我姓高，今年……
    Lach：一百四十七岁。
    Atros：合计。
    声音是从下往上依次发出来的。
    Clot：听说下地牢是按人头收费的，所以我想买一张票，因为我只有一个头。
    choice 好的，高先生。
        remember humoured_dwarfs
        大衣从上到下松了三口气。
    choice 本店不收门票。三位请便。
        大衣沉默了一阵。中间那颗扣子解开，露出一副眉毛。
        Lach：那我们在门外练的四十分钟算什么？
    一张名片从扣缝里递出来：镇东绳铺，矮人三姐弟。Clot搓，Lach量，Atros剪。
    背面补了一行小字：大姐在下，二弟居中，小妹在上。以上均为高先生。
    Clot：衣服就不脱了，穿惯了。这样挺好，谁也不用看谁的脸色。

part topics
    topic 问绳铺的生意
        check information knowledge [bonus rapport]
            你：晾衣绳，捆菜绳，鞋带。缆绳才是赚钱的，你们怎么不做？
            [serious] Lach：本铺不做吊人的绳子。九年了。
            Clot：没什么缘故！我们三个是同一天各自想到的，你说巧不巧。
            call LEARN("不做吊人的绳子")
        else
            Lach报了一刻钟的麻价。你醒来时，他正说到前年秋天。
    topic 留意他们怎么站稳的
        check information perception [bonus rapport]
            Lach的靴子一直踩着Clot的耳朵。那只耳朵已经起了茧。
            Clot：不疼不疼，别告诉他。他踩我是应该的。
            call LEARN("踩我是应该的")
        else
            你绕着柜台看，高先生就跟着转。转到第三圈，上半截和下半截朝向了不同的方向。
    topic 替他们看看一枚捡来的戒指
        check personal knowledge
            你认出戒面是真的石榴石，底下那层绿只是青苔。
            Lach：估价八十。照规矩，掌眼的分一半。
            do personal event=appraise profit=80
        else
            你郑重宣布这是古代王室的遗物。Atros看了一眼。
            Atros：窗帘环。

part offer
    Clot：有个哥布林捡走了我们的线轴。是我弄丢的。
    Lach：是我。
    Atros：我。总之，哥布林类。

part turn
    Lach在委托单背面算路上的干粮，写下“三人，每人两个饼，共五个”。
    Clot看不见。Atros看见了，把脸转向一边。
    Atros：……算得好。
    choice 一家人，差个饼算什么。
        Clot：就是就是！差了吗？差了就差我的，我不爱吃饼。
        大衣里同时有两个声音说自己也不爱吃。
        call RELAPSE
    choice 五是吉利数，出门带五个好。
        Lach：原来如此。我就说我不会无缘无故写五。
        call SHRINK
    choice Atros，二三得几？告诉他。
        check influence willpower [bonus rapport]
            [serious] Atros：……六。哥，你错了。
            大衣僵住了，等着房顶塌下来。房顶没有塌。
            [neutral] Lach：是六。谢谢。好久没听见这句了，还挺提神。
            call PERSUADED
        else
            Atros：五。多一点的那种五。
            Lach疑惑地看了看，悄悄改成了五个半。
            call WAVER

part true_route
    高先生昂首走向里门。门楣很低，于是他当着你的面变矮了三分之一。

part false_route
    Clot迈开步子。她什么也看不见，全凭上面两个转告你的话。

part refused
    Clot：没关系没关系，都怪我们来得不巧。
    Atros：向后，转。

knot DAY02_END
    旧账簿的第二页洇了出来。
    “第二日。大个子来了，卡在门框上，看见我就坐到地上去了。”
    “我把要说的话说了。他不信。明天再说一遍。”
    你想起门框上那道旧印。可是Ferdia明明问过你：新开张？
    goto NEXT_DAY
