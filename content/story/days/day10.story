visit DW03
    actor DW
    day 10
    order 1
    title 中间的那个
    commission 九年前的存根
    description 缠账藤卷走过绳铺的一张出货存根。Lach想把它找回来，理由是“归档”。
    monster 132
    reward 360

part absent
    门缝底下没有纸条。你还是看了好几次。

part enter
    Clot：今天天气真不错呀，虽然在下雨，不过这个雨下得很均匀……
    她说着的时候，大衣中间的扣缝里伸出两根手指，把一张纸条推到你面前。
    纸条上写：请继续点头。我是Lach。以下内容勿念出声。
    Clot：……隔壁的鸭子就不这么想，它上礼拜……
    [serious] 第二张：大水那夜，测路人要三百尺绳。是我量的。我那晚喝了酒。
    第三张：事后我复核了剩下的料。我给了她二百九十七尺。
    [serious] 第四张：闸轮在井底。差三尺，她就得解开绳子才够得着。
    第五张上只有一个墨点，笔在那里停了很久。
    第六张：她们不知道。她们待我极好。我每天在两个好人中间，像馅饼里那片坏了的肉。
    [neutral] Clot：……所以鸭子到底还是嫁过去了。老板，你怎么光点头？

part grew
    Clot的裤脚上沾着沙子。这几天，她半夜总起来拿烂麻吊沙袋。

part shrank
    Clot的衣摆上一股香灰味。她把九年的供品一次给灶神补齐了。

part relapsed
    高先生比上回高了一寸。Clot真的一直踮着脚。

part topics
    topic 写纸条问：井底除了闸轮还有什么
        check information knowledge [bonus rapport]
            你凭着见过的水工图，画了个草样推回去：闸轮底下是一组齿轮，闸一开就转。
            纸条回来得很慢：齿轮顶端距井底，约二尺半。此数与本案无关。应该无关。
            call LEARN("二尺半")
        else
            你的字太草。纸条回来了：看不懂，但谢谢你的安慰。
    topic 留意他的量杆
        check information perception [bonus rapport]
            那根量杆的末端接了一截新木头。他这九年卖出去的每根绳子，都偷偷多给三尺。
            Atros：鞋带，太长。老有人摔。
            call LEARN("多给三尺")
        else
            你的目光刚碰到量杆，它就缩回了大衣里。
            纸条：请勿看。请点头。
    topic 问Atros手里那块黑东西
        Atros：黑水晶。你家墙上，抠的。
        Clot：是地牢的结石，吃了不消化的东西就结一块。有个收藏家出大价钱，可东西是你的，你说了算。
        你把它贴近耳朵。里面有个女人在哼歌，跑调跑得很有把握。
        choice 卖给收藏家。
            Lach：成交。他会把它镶在手杖上。
            do personal event=black_crystal choice=1
        choice 卖给你们，磨成粉给剪刀开刃。
            Atros付了钱，却没有磨。她把它放进头盔里，贴着耳朵。
            do personal event=black_crystal choice=2
        choice 不卖。这是别人的东西。
            remember kept_crystal
            你把它收进抽屉。整个下午，抽屉都在很轻地跑调。
            do personal event=black_crystal choice=3

part offer
    Lach：有一张旧存根被植物类卷走了。纯属归档需要。上面没有任何值得看的数字。

part turn
    最后一张纸条推了过来：请把以上各张吃掉。另，你认为我该怎么办？
    你提起笔。
    choice 写：你只有一个数。去问她们那晚各自看见了什么。
        check influence knowledge [bonus rapport]
            你又补了一句：单凭一次测量就下结论，是外行。
            大衣的中段剧烈地起伏了一下。
            Lach：……大姐，小妹。改天我有几个问题。可能不太礼貌。
            call PERSUADED
        else
            纸条回来：风险过大。但“只有一个数”这句，我无法反驳，很不舒服。
            call WAVER
    choice 写：对她们再好一点，就算还了。
        Lach：大姐，鸭子的事，请再讲一遍。我想听。
        Atros低头看了他一眼，神情近乎惊恐。
        call RELAPSE
    choice 写：别再算了，越算越疼。
        纸条回来：同意。今后凡遇到三，我就跳过去。
        call SHRINK

part true_route
    高先生走了。你嚼着纸条，墨水是苦杏仁味的。

part false_route
    Lach把你说的距离记下来，照例加了三尺。方向不对，加多少也没用。

part refused
    扣缝里飘出一张事先写好的纸条：也好。

visit SA03
    actor SA
    day 10
    order 2
    title 没人来的丧宴
    commission 一桌丧宴
    description 每年今天，Sarah都替那座空坟摆一桌。今年她想请哥布林厨子掌勺，反正没有活人来吃。
    monster 112
    reward 400

part absent
    今天是大水的周年。往年总有人在墓园摆一桌酒，今年只有雨。

part enter
    Sarah把一瓶酒蹾在柜台上。瓶子已经空了一半，另一半看来也保不住。
    Sarah：今天是大水的正日子。镇上在放炮，我不爱听。你这儿像坟，我待着自在。
    [serious] Sarah：小活人，知道归钟吗？修道院那口大的。有人下地牢，全回来了，就敲一下。
    Sarah：那天夜里四十个男人拿着钩竿，在你这门口捞她。我在钟楼上，管钟。
    Sarah：我就祷告。我那时候可会祷告了。我说主啊，告诉我该做什么，什么都行。
    [serious] Sarah：祂说，敲。
    Sarah：十二年，祂就跟我说过这一个字。清清楚楚，跟你现在听我说话一样。
    Sarah：我以为是她上来了。我敲得那叫一个欢，敲得钟楼都塌了半边。
    Sarah：四十个人听见钟，欢呼一声，收了竿子，回家睡觉。
    她给你倒了一杯，自己喝了。
    Sarah：要么是我听错了，要么是祂耍我。我想了九年，觉得还是后一种比较不丢人。

part grew
    她骂到一半，停下来听了听。自从你问过是谁在看火，她就添了这个毛病。

part shrank
    烛火被酒气冲得直晃，她也不护。反正是碰巧，你说的。

part relapsed
    她困得直点头，每点一下就掐自己一把。那朵火全凭她，你说的。

part topics
    topic 问那口钟后来去了哪儿
        check information knowledge [bonus rapport]
            你：钟楼在地牢的正上方。塌了的话，钟是往下掉的。
            Sarah：掉进地缝里了，一路响着下去的。听说现在有个大家伙拿它当脑袋。
            call LEARN("一路响着下去")
        else
            Sarah：卖废铜了吧。修道院现在改敲梆子，听着像卖馄饨的。
    topic 问她敲了多少下
        check information willpower [bonus rapport]
            她瞪着你。你把酒瓶挪开，接着等。
            [serious] Sarah：规矩是一下。我敲了一百多下，手停不住。
            Sarah：就好像有人在很远的地方说，再来，再来，别停。
            call LEARN("一百多下")
        else
            Sarah：你怎么不问问我埋过多少个多嘴的？
            你没有问。她自己伸出三根手指，想了想，又加了一根，指着你。
    topic 陪她喝一杯
        check personal willpower
            酒是拿坟头的野梅子泡的。你咽下去了，还说出了“好酒”两个字。
            Sarah：行。你那块地，我给你加个排水沟。
            call TEAMWORK
        else
            你咳得趴在柜台上。她满怀期待地看了一会儿，见你缓过来了，有点扫兴。

part offer
    Sarah：我每年给她摆一桌。给我指个哥布林类，会颠勺的最好。

part turn
    她把最后一点酒洒在里门的门槛上。
    Sarah：你说，哪一种？我听错了，还是祂耍我？
    choice 祂耍你。这种东家，辞得好。
        Sarah：干杯！
        她举起空瓶，对着天花板比了个手势。比完以后，样子比刚才更孤单。
        call SHRINK
    choice 祂只说了“敲”，没说是敲给谁听的。
        check influence perception [bonus rapport]
            [serious] Sarah：钟还能敲给谁听？镇上的人，还有……
            她的目光顺着那道酒渍，慢慢移到往下去的台阶上。
            Sarah：别给我这种东西，小活人。我戒了很久了。
            call PERSUADED
        else
            Sarah：你跟院长一个腔调。
            她嘴上这么说，瓶子却在手里转了好几圈。
            call WAVER
    choice 别问了。把一千座挖完，就两清了。
        Sarah：对。还差十三座。铁锹从来不跟我打哑谜。
        call RELAPSE

part true_route
    Sarah：四菜一汤，要有鱼。她爱吃鱼。……我怎么知道的？

part false_route
    她醉醺醺地朝你指的方向去了。她这个人，听见什么就信什么。

part refused
    Sarah：那今年就光喝酒。她要是有意见，让她自己来说。

knot DAY10_END
    “第十日。小修女来了，一路跪着进来的，拦都拦不住。”
    “我把她拎起来，跟她说了钟的事。她愣了半天，说：我就知道！然后绕着大厅跑了三圈。”
    “她要吹那支蜡烛。我说先别，等我真出了这个门再吹。”
    goto NEXT_DAY
