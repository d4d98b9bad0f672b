// The installments, and every way the story can end. The seven successions are in cast/.
// The nights on which somebody can be swallowed, and the sizes of a gap among seven.
function in_words(n)
    if n > 7
        return n == 12 ? "十二" : (n == 19 ? "十九" : "二十七")
    if n > 3
        return n == 4 ? "四" : (n == 5 ? "五" : (n == 6 ? "六" : "七"))
    return n == 1 ? "一" : (n == 2 ? "两" : "三")

sub COLLECT(phase)
    粗重的声音：【本局配置金额】。
    do fee phase={phase}
    if fee_failed
        goto END_FEE_FAILED

knot END_FEE_FAILED
    do ending kind=fee_failed
    你把钱箱倒过来拍了拍，掉出一粒纽扣。
    粗重的声音：不够。
    if day == 27
        轻柔的声音：又是第五期。你们怎么都是第五期。
    else
        轻柔的声音：才{in_words(day)}天。我还准备了好多话没说呢。
    choice 能不能宽限一天？
        轻柔的声音：我很愿意，我就是靠宽限长大的。可是它不会数到明天。
    choice 把柜台擦干净。
        你擦了台面，摆正小板凳，把毯子叠好放回原处。下一位会用得着。
    call SWALLOWING
    九年后的一个雨天，有人推门进来，看见柜台上摊着一本簿子。
    你很想提醒一句。可是那人很有教养，已经拿起了笔。
    系统告知：结局：逾期。
    end

sub SWALLOWING
    [hide] 确实不疼。先走的是名字，像一颗早就松了的牙。
    然后是脸。你抬手去摸，袖子里已经很宽敞了。
    最后是这{in_words(day)}天。镇上的人一觉醒来，发现面包长了毛，都怪天气。

knot END_EVE
    契约从柜台上自己卷起来，五个红戳一个挨一个。地底传来很长的一声水响，像河翻了个身。
    粗重的声音：两清。
    轻柔的声音：九年前那场水，到今晚才算付完。我要没了，真新鲜。
    if count(dead) == 7
        你望向门口。七个人都不会来了，是你一条路一条路送走的。
        轻柔的声音：没有人可问，倒是省得被拒绝。
    else
        门没有关。还走得动的客人都来了，谁也没带委托单，各自找了个地方站着。
        if MY not in dead
            Myth站在板凳旁边，两只手背在身后，离那支笔远远的。
        if FE not in dead
            Ferdia守着门，这回是为了不让它关上。
        if DW not in dead
            绳匠们带来了全部家当，一共六十一枚金币，说是以防万一。
        if SA not in dead
            Sarah没带皮尺。
        if AU not in dead
            Audrey盯着怀表。十一点零四分过去了，她啪地合上了表盖。
        if DA not in dead
            Da在墙角看着火，汤是按人头做的，算上了他自己。
        if UN not in dead
            那件大衣站在最后面，站在柜台外面的那一边。
        if count(dead) > 0
            他们之间留着{in_words(count(dead))}处空当，没有谁去站。
        轻柔的声音：最后一件事。你可以问一个人，只问一次。也可以谁都不问，留下来。
    // Keeps the last line out of the selection's frame, which the ending screen takes over.
    do ap
    goto END_SELECTION

knot END_SELECTION
    choice 交给Myth [if MY not in dead]
        set current_actor = MY
    choice 交给Ferdia [if FE not in dead]
        set current_actor = FE
    choice 交给Clot·Lach·Atros [if DW not in dead]
        set current_actor = DW
    choice 交给Sarah [if SA not in dead]
        set current_actor = SA
    choice 交给Audrey [if AU not in dead]
        set current_actor = AU
    choice 交给Da [if DA not in dead]
        set current_actor = DA
    choice 交给Nobody [if UN not in dead]
        set current_actor = UN
    choice 不再将经营权交给任何人
        goto END_STAY
    goto END_PERSUADE

knot END_PERSUADE
    call ASK_{current_actor}
    check succession
        do ending kind=succession actor={current_actor}
        call SUCCESSION_{current_actor}
        call THRESHOLD
        end
    call DECLINE_{current_actor}
    do ap
    goto END_SELECTION

sub THRESHOLD
    [hide] 天亮时，你走到门口。
    if tried_to_run
        你先伸出上半身试了试。这一回，下半身也跟了出来。
    else
        门槛只有两指高。二十七天里，你一直以为它要高得多。
    if count(murdered) > 0
        你的右手还记得卷轴撕开的那一下。地牢没有吞掉这个，它归你。
    elif count(ever_misled) == 0
        你指过的每一条路都是真的。没有人给你立碑，不过也没有人因此需要一块。
    雨停了。街角的客栈请你在簿子上登记，你从头到尾读了三遍。

knot END_SWALLOWED
    do ending kind=swallowed
    粗重的声音：第二十七条。
    轻柔的声音：问过了，答过了。对不起，钱是钱，条款是条款。
    你看见对面的人变了脸色，张嘴想把那个字收回去。
    你：不怪你。这句话你待会儿就忘了，所以我多说一遍：不怪你。
    call SWALLOWING
    if UN in dead
        地牢深处多了一件大衣，每夜把所有的锁试一遍。它总觉得忘了什么。
    else
        地牢深处如今有两件大衣。它们在走廊里遇见，互相抬一抬帽子，都觉得对方面熟。
    柜台底下，旧账簿上面，又多了一本。
    系统告知：结局：吞噬。
    end

knot END_STAY
    do ending kind=stay
    [hide] 你把笔插回墨水瓶。
    你：不问了。明天照常开门。
    轻柔的声音：想清楚啦？你是按欠债人签的字。只要柜台还归你，债没了也过不了门槛。
    你：欠水镇有什么好看的吗？
    粗重的声音：没有。
    if count(dead) == 7
        于是你留了下来。新的冒险者总会有的，他们不认识你，所以都很信你。
        打烊以后，你把七张旧委托单按日子排好，再打乱，再排好。
    else
        于是你留了下来。外面的东西，客人们一样一样给你捎进来。
        if MY not in dead
            Myth画了全镇的地图，连哪家的狗几点叫都标上了，好让你知道自己错过的不多。
        if FE not in dead
            Ferdia每天来替你把门开到最大，说是通风。从柜台正好能望见一棵树。
        if DW not in dead
            绳匠们结了一张吊床，量过三遍，吵了两架，很结实。
        if SA not in dead
            Sarah把给你留的那块地种上了豆角，说一时半会儿用不着。
        if AU not in dead
            Audrey给你立了一份永不结案的卷宗，以防万一。
        if DA not in dead
            Da送饭。你胖了，门槛的事于是更不必提。
        if UN not in dead
            夜里有一件大衣来陪你对账。她对得比你快，总是假装慢一点。
    你买了一本新账簿，翻过第二十七页，在下一页顶上写：第二十八日。
    系统告知：结局：留守。
    end
