visit MY01
    actor MY
    day 1
    order 1
    title 十一步
    commission 封图用的烛泪
    description 学徒的习作要用地牢里的蜡封口才算数。Myth需要一勺还温着的烛泪。
    monster 101
    reward 150

part enter
    门开了一条缝。先进来的是一顶过大的尖兜帽，然后是一阵很小声的数数。
    ？？？：……九，十，十一。
    数到十一，她正好站在柜台前，并且看也没看，就绕开了那只小板凳。
    Myth：你好，我叫Myth，制图师。勘误：制图学徒。再勘误：留级的。
    Myth：请问这里是地牢的正门吗？行会的标准图上，这个位置是一口井。
    choice 是正门。图错了。
        [serious] Myth：标准图是不会错的。可能是这栋房子站错了地方。
    choice 我也是昨天才掉进来的。
        remember told_myth_well
        Myth：掉进来的！那就还是井。太好了。
    她把半张纸面具推到额头上，这才敢打量大厅。
    Myth：我从来没进来过，这儿关了九年了。比我记得的小。
    Myth：……勘误：比我想的小。
    轻柔的声音：头一位客人。聊天费精神，一天只有五点；办完委托，人家可就走啦。

part topics
    topic 看看她的纸面具
        check information perception [bonus rapport]
            面具的里子上有等高线。那是用一张旧地图糊的，有一处被指甲抠得起了毛。
            [serious] Myth：废图，不用可惜。戴上它，别人就看不出我拿不准。
            call LEARN("旧地图")
        else
            你凑近了些。她啪地把面具拉下来，你只看见两个剪得不一样大的眼洞。
            Myth：挡灰用的。
    topic 问她为什么留级
        check information knowledge [bonus rapport]
            你：学徒考核只考临摹，按说闭着眼也能过。
            Myth：最后一题是自选一条路，自己画。我交了三年白卷。
            Myth：卷面分很高。
            call LEARN("三年白卷")
        else
            你问是不是算术不好。她当场报出了大厅的对角线，带两位小数，然后为此道了歉。
    topic 问她怎么知道那儿有只板凳
        Myth：什么板凳？
        她低下头，吓了一跳。她的左脚已经自己踩了上去。
        Myth：奇怪。它还会往右晃一下，对不对？
        板凳往右晃了一下。

part offer
    Myth：我要一勺烛泪，史莱姆类身上的都行。请给一条好走的路，我是D级，最低的那个D。

part turn
    她摊开标准图，笔尖悬在那口井上，迟迟落不下去。
    [serious] Myth：从门口到柜台，我量的是十一步。可图上说，这里应该是水。
    Myth：出门前我抛过铜板，铜板也说是水。我该写哪个？
    choice 你的鞋是干的。写十一步。
        check influence perception [bonus rapport]
            她盯着自己的鞋看了很久，在井的旁边写了个小得像跳蚤的“11”。
            [neutral] Myth：手在抖。原来写字这么费力气。
            call PERSUADED
        else
            Myth：也许是一种比较干的水。
            话虽如此，她还是用铅笔点了一个点。
            call WAVER
    choice 图和铜板都这么说，总有道理。
        Myth：对吧！两票对一票。
        她感激地在大厅正中画了一圈涟漪，把你画在了水底。
        call RELAPSE
    choice 拿不准就先空着，回去问师父。
        Myth：嗯，空着最安全。我很擅长空着。
        call SHRINK

part true_route
    Myth：左，左，下楼，闻到蜡味就蹲下。记住了。谢谢你，{told_myth_well ? "井里的人" : "站错地方的人"}。

part false_route
    她把你的瞎话一笔一画描了下来，还问你“岔”字是不是这么写。

part refused
    Myth：没关系，我本来也觉得今天不宜出门。十一，十，九……

knot DAY01_END
    夜里，枕头潮了。你翻开那本旧账簿，第一页上正慢慢洇出字来。
    “第一日。签了。头发还在滴水，咳出来一条小鱼，养在杯子里。”
    “柜台太高。找了只板凳放在外头，有位客人用得着。”
    落款的地方是一小团墨，看不出形状。
    轻柔的声音：前任的。你每做一天生意，它就吐一页。别在意，反刍而已。
    goto NEXT_DAY
