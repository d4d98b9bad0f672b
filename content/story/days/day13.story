visit FE04
    actor FE
    day 13
    order 1
    title 铜像
    commission 能蚀铜的盐
    description 镇上的英雄像后天揭幕。Ferdia想要一袋蜥龙的盐，用途不便写在委托单上。
    monster 152
    reward 560

part absent
    广场上的英雄像今天揭幕。镇长说，可惜本人没能看见。你觉得本人是故意的。

part enter
    Ferdia夹着一个用床单包着的圆东西，进门先把它塞到了柜台底下。
    床单滑开一角。是他自己的头，铜的，比原件年轻二十岁。
    Ferdia：寄存。别问。
    Ferdia：……镇上攒了九年的钱，给我立像，后天揭幕。底座上刻着“他没有松手”。
    Ferdia：我昨儿夜里去，本想把那个“没有”凿了。天黑，梯子一滑，就抱着这个下来了。
    你：镇长知道吗？
    Ferdia：知道。他说没有头更好，更像是牺牲了。
    [serious] Ferdia：怪的是铜匠。他说当初订的是个女人的像，身子都浇好了，忽然谁也想不起是给谁订的。
    Ferdia：料不能糟践，就加了副肩甲，安上我的脑袋。
    Ferdia：我连身子都是占她的，掌柜的。

part grew
    他今天进门以后，没有去顶那扇门。只回头看了两回。

part shrank
    他的盾带上新刻了十九道。你说他欠着，他就立了个账。

part relapsed
    他小臂上全是新淤青。为了你说的那个下一次，他天天找门顶。

part topics
    topic 问铜像是哪天下的订
        check information knowledge [bonus rapport]
            你：给死人立像，要等满周年。大水刚退就下订，那是给活人立的规矩。
            Ferdia：订单是水退后第九天。定金旁边还注着一句，“本人嫌腰太粗”。
            [serious] Ferdia：……本人？
            call LEARN("本人嫌腰太粗")
        else
            Ferdia：铜匠的账跟我的膝盖一样，一到阴天就对不上。
            你还想问订单的事，他已经蹲下去，给那颗头掖床单了。
    topic 比一比铜头和真头
        check information perception [bonus rapport]
            铜的那个怒目圆睁。真的这个，每听见一次门响，眼皮就跳一下。
            你：你每次下去，其实都怕得要命。
            Ferdia：小点声。它听着呢。
            call LEARN("怕得要命")
        else
            你说铜的比较精神。他说是，铜的不起夜。
    topic 估一估这颗头值多少
        check personal perception
            你敲了敲，听出里头灌的是铅，铜匠昧下了料。Ferdia拿这话去说了说，铜匠退了一百二。
            Ferdia：一人一半。我就说我脑袋没那么金贵。
            do personal event=appraise profit=120
        else
            你把它举起来掂分量，它砸了你的脚。Ferdia替它道了歉。

part offer
    Ferdia：龙类身上的盐，听说一宿就能把铜蚀穿。我不干什么，腌点咸菜。

part turn
    Ferdia：后天还得我上台讲两句。稿子是镇长写的，头一句是“我从不知道什么叫害怕”。
    他把稿子递给你，纸已经被手汗泡软了。
    choice 改成“那天我怕极了，现在也是”。
        Ferdia：台底下有孩子。
        你：所以才要说。不然他们长大了，一害怕就以为自己是废物。
        他把稿子要回去，用指甲在那句话上划了一道。
        Ferdia：……我小时候，要是有人这么说一句就好了。
        remember ferdia_spoke
        call GROW
    choice 照着念。念多了，你就真不怕了。
        check influence knowledge [bonus rapport]
            他念了三遍，一遍比一遍响。念完，他问你最深的那层怎么走。
            call RELAPSE
        else
            他念到“从不”就咬了舌头，只好作罢。
    choice 上台认罪，让他们把你轰下来。
        [serious] Ferdia：这个好。得让他们带烂菜叶。不，带砖头。
        call SHRINK

part true_route
    他下去了。铜头留在柜台底下，整个下午都在瞪你的膝盖。

part false_route
    Ferdia：那边也有龙？成。替我看好脑袋，两个里头总得剩一个。

part refused
    Ferdia：没有盐，那就让它立着。鸽子会替我办的。

visit UN04
    actor UN
    day 13
    order 2
    title 同行
    commission 请教一位空甲卫
    description 空甲卫里面也没有人。Nobody想去问问，它是怎么做到不介意的。
    monster 143
    reward 640

part absent
    今天的账，你怎么也轧不平。没有人从背后伸过手来，指出那个抄错的七。

part enter
    你去后面添了趟灯油。回来时，Nobody正站在柜台里面，替你打发一个问路的货郎。
    Nobody：第二个路口右转，别踩白色的砖，回来的时候喊一声，我……没有人给您留着门。
    货郎走了。它顺手轧平了你的账，把笔插回去，这才僵住。
    Nobody：这支笔漏水，要斜着拿。
    Nobody：第三个抽屉要先踢一脚。毯子有个洞，脚从那里伸出去正好。
    [serious] Nobody：掌柜的，没有人在这里干过。是不是？
    choice 是。你是我的前任。
        Nobody：那么，是没交上钱。真丢人。请问差了多少？
        粗重的声音：六十。
        Nobody：……就六十。
    choice 你的咸菜很难吃。
        remember mocked_pickles
        Nobody：盐放了两遍。那天有心事。
        它说完，自己扶住了柜台。
    它绕回柜台外面。这几步路，它一直扶着台沿。

part grew
    大衣兜里露出一沓纸。那张启事已经写到了第九页，还没有问完。

part shrank
    大衣的下摆熨过了。那块皱褶淡了许多，它的手总在那附近找。

part relapsed
    它的领口别着一张纸条：本品仍在正常使用。字是照你说的写的。

part topics
    topic 问被吞是什么感觉
        check information willpower [bonus rapport]
            Nobody：像出门以后，总觉得炉子没关。
            Nobody：别的都不难受。只是记得，最后那一刻是高兴的。像是抢在了谁前头。
            call LEARN("抢在了谁前头")
        else
            它讲了一句。你的耳朵拒绝转交。
            回过神来，你正抱着柜台腿。Nobody在给你扇风，说是它讲得不好。
    topic 请前任看看你的经营
        check information knowledge [bonus rapport]
            你把魔物的摆法讲给它听。它点着头，指出哪些挨在一起会更肯生钱。
            Nobody：还有，重伤的客人，宁可回绝。回绝了，他们就只好回家躺着，躺着就好了。
            call LEARN("宁可回绝")
        else
            它看完你的账，沉默片刻，夸你的字很好看。
    topic 问它指过假路没有
        if count(ever_misled) > 0
            Nobody：没有。您指过，看得出来，指过的人擦柜台特别用力。
            Nobody：不是责备。一次也没指过的，如今就剩一件大衣。
        else
            Nobody：没有。您也还没有。
            Nobody：这不保证有好下场。只是夜里，那条毯子会比较暖和。

part offer
    Nobody：想见一位构造类，最好是空的那种。同是里面没人，它看起来就很想得开。

part turn
    Nobody：既然是同行，有个不情之请。夜里巡完锁，还剩两个钟头，没有地方放。
    Nobody：可以替您做账吗？或者擦地。什么都行，只要别空着。
    choice 太好了，账和地都归你。
        Nobody：谢谢。烟囱也可以通一通。
        它看上去充实极了，而且更透明了一点。
        call RELAPSE
    choice 空着。想想你当年是为谁签的字。
        check influence willpower [bonus rapport]
            [serious] Nobody：为了镇子。……不对，镇子太大了，记不住。
            Nobody：是镇子里的一间房。房里的一张床。床上有人踢被子。
            它把抹布放下了。
            call PERSUADED
        else
            它试着空了一分钟，钥匙抖得像一串牙。不过它说，明天可以试两分钟。
            call WAVER
    choice 你已经不是掌柜了，别再操谁的心。
        Nobody：是。越界了。往后客人的死活，没有人过问。
        call SHRINK

part true_route
    据说它和那位同行面对面站了一下午，双方都觉得很投缘。

part false_route
    Nobody：手抬得很稳。当年要是也会这个，就不差那一点了。

part refused
    Nobody：也好。万一它其实也介意，就不好收场了。

knot DAY13_END
    “第十三日。镇长带铜匠来给我量腰。我说把钱折现给我，他说那是专款。”
    “夜里下去走了走。地牢问我，地图上那些小圆圈是什么。我说是树。”
    “第二天它长了一棵，倒着的。它把图拿反了。”
    goto NEXT_DAY
