visit MY05
    actor MY
    day 15
    order 1
    title 那扇门
    commission 一位不会说谎的证人
    description Myth在第七层看见了一样不该存在的东西。她想借一只构造类去撞一撞，它们没有想象力。
    monster 142
    reward 620

part absent
    第七层有一扇黄色的门。全世界最该看见它的那个人，没有看见。

part enter
    if MY in injuries
        Myth没有数步子。她拄着图筒，从里门一路蹦上来，一身的泥，撞在柜台上才停下。
    else
        Myth没有数步子。她是跑进来的，从里门，一身的泥，撞在柜台上才停下。
    Myth：我生病了。请帮我看看，我是不是在发烧。
    [serious] Myth：我昨天没回家。我往下多走了一点。多走了六层。
    Myth：水闸还在。死胡同也在。我闭着眼走到头，想摸一摸那堵墙，跟它说声对不起。
    [serious] Myth：我摸到一个把手。
    Myth：歪的。
    她把右手摊开在柜台上。掌心里有一道黄色，油亮亮的。
    Myth：两丈高，整个是蜡做的，涂出了边。
    Myth：旁边还有一盏灯，光是一根一根的。我当年就是那么画光的。
    Myth：标准图上没有。哪张图上都没有。只有我那张。
    [neutral] Myth：所以结论很清楚，我疯了。请给我开个证明，大考可以缓考。

part grew
    她嘴上说疯了，裤腿上却记满了步数。你问过她量错过没有，她记着呢。

part shrank
    她又看了看掌心。脚印会变形，是你说的；她正盼着手也会。

part relapsed
    她那只干净的手攥着橡皮屑。连奖学金都是祖师爷寄的，他总不会漏画一扇门。

part topics
    topic 刮一点她手上的黄色
        check information perception [bonus rapport]
            是蜡笔，闻着就是小孩书包里的那股味道。蜡里还嵌着细沙，和一片干透的鱼鳞。
            你：这扇门泡过河水。大水那夜，它已经在那儿了。
            call LEARN("泡过河水")
        else
            她把拳头攥上了，说只有这么一点，刮完就没有了。
    topic 问她推门了没有
        check information willpower [bonus rapport]
            她摇头。你问为什么。她说没带尺子。你又问了一遍为什么。
            [serious] Myth：要是后面是墙，她就是撞死在我画的门上。
            Myth：要是后面是台阶……那她为什么没有回家？
            call LEARN("为什么没有回家")
        else
            Myth：我敲了。然后我跑了六层。
            你问有没有人应。她说不知道，敲的时候她捂着耳朵。
    topic 替她问问地牢
        你跺了跺地板，问这是怎么回事。
        粗重的声音：照着长的。
        轻柔的声音：我们自己不会想，谁带图进来就照谁的。那张画得最有把握，我们当夜就赶出来了。
        Myth：你在跟谁说话？……你也发烧了？

part offer
    Myth：我想借一只构造类去撞一下。它们不会幻想，它要是撞得响，那就是真的。

part turn
    她从兜里掏出铜板，放在拇指上。
    Myth：正面是我疯了，反面是门是真的。这样最客观。
    铜板飞起来，落向柜台。
    choice 等它落定。天意总比人可靠。
        是正面。她长长地出了一口气，几乎是愉快地疯了。
        call RELAPSE
    choice 一把按住：你先说，你盼着是哪面？
        check influence perception [bonus rapport]
            Myth：反面。
            Myth：……我没有勘误。是反面，门是真的，我摸到了，两丈零三寸。
            你抬起手。她没有看，把铜板扔进了你的钱箱。
            call PERSUADED
        else
            你没按住，铜板滚进了地缝。她趴着看了半天，说，那就只好暂时算是真的。
            call WAVER
    choice 你太累了，回去睡一觉就忘了。
        Myth：嗯，我最近总熬夜。小孩子才会把画的当真。
        她在衣服上擦了擦手。
        call SHRINK

part true_route
    傍晚，很深的地方传来“咚”的一声。接着是一声很小的尖叫，听不出是哭是笑。

part false_route
    她举着那只沾了黄色的手走下去，一路小心不碰到任何东西。

part refused
    Myth：那我自己去撞。勘误：改天。

knot DAY15_END
    “第十五日。小客人十一岁。全镇都来了，蛋糕是戚风的，塌了。”
    “蜡笔她舍不得拆。说要留着，等我下班，画一扇从柜台直通家里的门。”
    “问了地牢，行不行。它说门可以长，我不能过。它听上去也挺抱歉。”
    goto NEXT_DAY
