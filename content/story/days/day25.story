visit FE07
    actor FE
    day 25
    order 1
    title 最软的那个
    commission 烤一只鸡的火
    description Ferdia点名要店里最温和的龙。他有一只鸡要烤，烤完还打算吃。
    monster 151
    reward 860

part absent
    烧鸡铺的伙计来问，有位老主顾九年前订的半只鸡，还要不要。

part enter
    Ferdia在门外站了很久，你看得见他的肩甲。进来的时候，他脸色发青。
    Ferdia：掌柜的，我出毛病了。
    Ferdia：今早过街，来了辆驴车。离着还有八丈远，我站住了，等它过去。
    Ferdia：我，等一头驴。
    Ferdia：然后我就看什么都不对了。房上的瓦，河边的青苔，鱼里的刺。这镇子这么凶险，你们是怎么住下来的？
    你：你在害怕。
    [serious] Ferdia：从早怕到晚。药铺那个膏药，我买了三个月的。
    if ferdia_wants_chicken
        他从盾后面拎出一只拔好毛的鸡。烧鸡铺早关了，他打算自己来。
    else
        他从盾后面拎出一只拔好毛的鸡，说不知怎么就买了，像是手自己干的。
    [neutral] Ferdia：遗嘱也写完了。第四百七十一份，最后一条：矛，还给Wren。一笔就写下来了。
    Ferdia：名字一回来，我就认出那件大衣了，右肩膀比左边低。敢情这不用等我死，走两步就能还。
    if steps_fe >= 4
        Ferdia：都是叫你劝的。我现在就想找个有椅子的差事，看别人进进出出。
    else
        Ferdia：不过我估摸着，这毛病过两天就好。好了，我还是得找个门去顶。
    if UN in dead
        Ferdia：可我来晚了，是吧。那我就替她使着，量量水深，不往人身上招呼了。
    else
        Ferdia：可我在里门口转了三圈，没敢下去。万一摔着呢。

part grew
    软木塞拴了根绳，挂在他脖子上，就在从前挂勋章的地方。

part shrank
    他摸一下鸡，就骂自己一句孬种。你说过那一下赖不掉，他没敢赖。

part relapsed
    他挺了挺胸，想找回你说的那种老兵的直觉。鸡从盾后面耷拉下来。

part topics
    topic 问他有什么话想对她说
        check information willpower [bonus rapport]
            他说没想好。你看见他手心里写着字，汗把它们泡花了。
            Ferdia：本来是“对不住”，练了九年。现在用不上了，得换一句。
            Ferdia：就说，鸡凉了，我再给你烤一只。
            call LEARN("再给你烤一只")
        else
            Ferdia：先说天气吧。底下没有天气，那就完了。
            他把手心往裤子上蹭了蹭，蹭下来一片墨。
    topic 看看他的盾
        check information perception [bonus rapport]
            盾带换过了。原先那个死扣，改成了一拉就开的活扣。
            Ferdia：想松就能松。试了一宿，真好使。
            call LEARN("活扣")
        else
            盾的里侧抹了一层油，还撒了盐。你不确定这是哪一派的战法。
    topic 陪他练习逃跑
        check cooperate
            你喊“龙来了”，他扔下盾，七步就到了门外。回来时红光满面。
            Ferdia：原来背后的风是这样的。
            call TEAMWORK
        else
            你喊“龙来了”，他一把将你按到柜台底下，自己挡在前面。
            Ferdia：对不住，再来。

part offer
    Ferdia：你这儿最不凶的龙类是哪个？要小的，脾气好的，刚吃饱的。

part turn
    他把鸡抱在怀里，忽然有些难为情。
    Ferdia：北边闹巨人，来信招盾卫，点了我的名。搁在上个月，我连夜就走了。
    Ferdia：我不想去。我一个扛盾的，不想去。这还算个人吗？
    choice 去吧。怕着还去，才是真勇敢。
        Ferdia：……这话真漂亮。我就怕漂亮话。
        他把膏药从兜里掏出来，留在了你的柜台上。
        call RELAPSE
    choice 算。回信说你膝盖疼。
        check influence perception [bonus rapport]
            你把笔递过去。他写了“不碍”两个字，涂掉，写：膝盖疼，不去。
            Ferdia：就这样？不用再解释点什么？
            Ferdia：嘿。这老东西，也怪不容易的。
            你过了一会儿才明白，他说的是他自己。
            call PERSUADED
        else
            他写了三页，推荐了五个比他强的，道了八回歉。不过结尾确实是不去。
            call WAVER
    choice 不去可以，别忘了有人替你去了。
        [serious] Ferdia：忘不了。我给他也记上。
        他当场摸出那份遗嘱，在最后一条底下又添了一行：欠替我去北边的那位，一条命。
        call SHRINK

part true_route
    他扶着墙，一级一级地下去了，嘴里念着“慢点，慢点”。

part false_route
    Ferdia：这条道稳当吧？我现在可金贵了。

part refused
    Ferdia：不用下去了？太好了。我是说，太可惜了。我回家用炉子。

visit DW07
    actor DW
    day 25
    order 2
    title 二比一
    commission 九年来第一根缆绳
    description 绳铺要重新做吊人的绳子了。配方里需要一股缠账藤，它抓住了就不松。
    monster 132
    reward 820

part absent
    绳铺的招牌被摘下来了。买下铺子的人说，库房里每根绳子都长三尺。

part enter
    你隔着一条街就听见他们来了。
    Clot：四股！咱爹就是四股，咱爷爷也是四股！
    Lach：咱爷爷是摔死的！
    Atros：我觉得你们两个都没有抓住重点，重点是收口，我昨天想了一夜，有十一点意见，第一……
    Clot：她现在话可多了。我有时候真想念从前。
    他们把一段样绳拍在柜台上。它有手腕粗，泛着油光，一根毛刺也没有。
    Lach：吊人的。九年来第一根。已经吊过牛，吊过铁砧，吊过广场上的铜像。
    [serious] Lach：还没有吊过人。
    Clot：昨天有个挖井的来买，钱都掏出来了。我们三个一齐说，没货。
    Atros：说得特别整齐。跟从前一模一样。我一听就知道坏了。
    if steps_dw >= 4
        Lach：所以我们来找你。全镇只有你肯说难听的。我们甚至讨论过，搬到离你近一点的地方。
    else
        Clot：其实不吵也挺好的。吵了这几天，我们都有点想念那句“你先请”了。

part grew
    样绳上挂着一张检验单。“走运”那一栏，被三种笔迹各划掉了一遍。

part shrank
    样绳上拴着一道平安符。既然冥冥中自有安排，Lach就少量了一遍。

part relapsed
    吵到一半，不知是谁说了声“翻过去吧”。三个人都看了你一眼，这话是你教的。

part topics
    topic 亲手验一验这根绳
        check information perception [bonus rapport]
            你捻开绳头。里面夹着三根颜色不同的细线，红的，蓝的，白的。
            Lach：一人一根，谁验过谁放。出了事，查得到人。
            Clot：我们管它叫“赖不掉”。
            call LEARN("赖不掉")
        else
            你使劲一拽，把自己拽过了柜台。门槛紧张了一下。
    topic 问绳铺的账现在怎么样
        check information knowledge [bonus rapport]
            你翻了翻。九年的错账全用红笔改过了，页边写满了“谁干的”和“你”。
            Lach：查出三百一十二处。我们其实早就破产了，只是没有人好意思说。
            Clot：所以要是有什么带柜台的营生，管住的那种，你帮着留意留意。
            call LEARN("早就破产了")
        else
            三个人同时回答，给了你三个数，随即不再需要你参与。
    topic 听Atros讲完十一点意见
        你听了。第七点很有见地，第九点是关于你的发型。
        Atros：谢谢。你是头一个听到最后的。完了。……其实还有第十二点。

part offer
    Lach：定型之前还要加一股藤。植物类。这一条是二比一通过的。

part turn
    Lach：挖井的明天还来。卖不卖，我们表决过了，我和小妹说卖，大姐说不卖。
    Clot：从前只要有一个不乐意，另外两个就都说算了。你们就不能再让我一回？我害怕呀。
    两个小的看着她的眼泪，眼看就要说“算了”。
    choice Clot，说出绳子哪里不行。说不出就卖。
        Clot把样绳从头捏到尾，又从尾捏到头，还咬了一口。
        Clot：……哪里都行。这是我这辈子搓得最好的一根。
        Lach：那么反对无效，记录在案。你可以一边害怕一边卖。
        Clot：你们两个没良心的。定价不许低于八十。
        call GROW
    choice 她是大姐，再让她一回吧。
        Lach：算了。
        Atros：算了。
        Clot赢了，看上去一点也不高兴。
        call RELAPSE
    choice 抓阄吧，省得伤和气。
        阄上写着“不卖”。谁也没有错，谁也没有话说。
        call SHRINK

part true_route
    他们把样绳系在你的柜台腿上，一个接一个缒了下去，虽然旁边就是楼梯。

part false_route
    Atros：我觉得这条路不对。
    if DW in ever_misled
        Lach：而且老板有前科。
        Clot：人是会改的嘛。腿长在我身上，走了。
    else
        Lach：二比一，听老板的。

part refused
    Lach：被拒绝了。很好，这说明你也有意见。

knot DAY25_END
    “第二十五日。把每个人都想了一遍：要是我开口，谁会说不？”
    “想了一夜，一个都没有。交了这么一帮朋友，真是倒霉。”
    “天亮的时候，看见小家伙蹲在门口看云。”
    这一页的下半张，被笔尖戳了很多个洞。
    goto NEXT_DAY
