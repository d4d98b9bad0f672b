visit DA06
    actor DA
    day 23
    order 1
    title 鸟
    commission 一根朝南的树枝
    description 小鸟老了，站不稳鹿角。Da想从倒生古树上折一根软枝，给它做个窝。
    monster 134
    reward 860

part absent
    那只小鸟今天没有飞。它卧在账簿的落款上，大小正合适。

part enter
    Da的鹿角上站着一只年轻的鸟，探头探脑地往下看。他两只手拢在胸前，用胳膊肘顶开了门。
    原来那只卧在他掌心里，羽毛蓬着，眼睛半闭。
    [serious] Da：这种鸟，活两年。它活了九年。Da一直求它，再等等。
    Da：它等不动了。你，再问一次。头一天，你问的那个。
    你想了想：上一任掌柜，她叫什么？
    [serious] Da把两只手举到你面前。
    你看着那只鸟。褐色的，很小，尾巴翘着。头一天他就指给你看了，你说很可爱。
    choice 她叫……小鸟？
        Da的眼神让你觉得自己不配喝他的汤。
        Da：哪，种，鸟。
    choice 这是一只鹪鹩。
        Da拼命点头，点得吊灯直晃。
        Da：老话。老话里，怎么叫。
    翘尾巴，短翅膀，嗓门比身子大。鸟铺的笼子上写过它的老名字，四个字母。
    你：鹪鹩。Wren。
    remember name_known
    整座地牢咳嗽了一声。每一支蜡烛都矮下去，又蹿起来。
    Da：Wren。
    [neutral] Da：Wren，Wren，Wren。能说了。有人猜到，就能说了。
    Da：九年，Da指给每一个人看。他们都说，很可爱。
    小鸟睁开一只眼，看了看你，神情是“总算”。

part grew
    他用身子挡着那只鸟。上回你问他要，到底没给成。他到现在还有点得意。

part shrank
    他的靴子上绑好了远路用的草绳。你让他去看天的边，他只等这一件事办完。

part relapsed
    毛皮是你硬给他披回去的。他披得很不安心，总在看还有谁冷。

part topics
    topic 问他是怎么想到这个办法的
        check information perception [bonus rapport]
            你注意到鸟腿上系着一圈褪色的黄线。
            Da：她给的。最后那天早上，一个蛋。她说，这是我的备份。
            Da：Da以为，是早饭。幸好，没舍得。
            call LEARN("我的备份")
        else
            Da：Wren。
            他现在不管你问什么，都只想说这个。
    topic 问他怎么把它养到九岁的
        check information knowledge [bonus rapport]
            你：鹪鹩一天要喂十几顿，一顿都不能误。
            Da：没误过。天亮一顿，然后，每个钟头。
            你：九年，每天，按时。你还说你待不住。
            call LEARN("没误过")
        else
            你讲了讲鸟类的寿命。Da捂住了小鸟的耳朵，虽然找了一会儿。
    topic 帮他给小鸟喂点水
        check cooperate
            你用笔尖蘸水，他托着。小鸟喝了三滴，攒足力气，在你的账簿上拉了一泡。
            Da：它喜欢你。
            call TEAMWORK
        else
            你的手一抖，给它洗了个澡。它骂你的声音倒还很洪亮。

part offer
    Da：想给它，做个软的窝。植物类，有好枝子。

part turn
    他低头看着掌心，一下子显得没有事可做了。
    Da：名字，送到了。Da的活，完了。
    Da：明天，天亮，不用起来了。
    choice 是啊，歇着吧。想去哪儿就去哪儿。
        Da：嗯。哪儿，都一样。
        call SHRINK
    choice 还有全镇的人等着你喂呢。
        Da：对。把Da，分一分。应该够。
        call RELAPSE
    choice 天亮还得起。这回喂的那只，叫Da。
        check influence perception [bonus rapport]
            你把那只落灰的大碗从他腰上解下来，洗了，摆在墙角。
            Da：每个钟头？
            你：一天三顿就行。
            Da：那，好养。Da试试。
            call PERSUADED
        else
            Da：那只，吃得多。不可爱。
            不过他答应先养三天看看。
            call WAVER

part true_route
    他一路往下走，一路对每一堵墙说那个名字。

part false_route
    他双手捧着鸟，没有手可以拿武器。你还是指了那条路。

part refused
    Da：那就，睡Da的帽子。她缝的，也软。

visit MY07
    actor MY
    day 23
    order 2
    title 半个签名
    commission 烧得掉契约的火
    description 普通的火点不着地牢的契约。Myth想借炉灰幼龙的一口气，烧掉其中的两个字母。
    monster 151
    reward 820

part absent
    契约的末尾有两个歪歪扭扭的字母。今天你才看见，它们再也不会被写完了。

part enter
    if myth_inked_door
        Myth：我被除名了。主考官宣布完，追出来，偷偷问我要了一份副本。
    elif myth_erased_door
        Myth：我考了第一名。奖状挂在墙上，我总觉得它中间有个门那么大的洞。
    else
        Myth：考试的结果是“待议”。他们已经议了四天，打坏了两把椅子。
    Myth：不说这个。我想给大厅画张详图，需要量一下你的契约。它算家具。
    你没来得及拦。她的尺子停在了末尾，在你的名字上面一点。
    那里有两个很旧的字母。M，y。y的尾巴朝着反方向。
    [serious] Myth：我十一岁以前，y都是这么写的。
    她拿起柜台上的笔。笔杆上有一圈旧牙印，她凑到嘴边比了比，一颗一颗都对得上。
    然后她站上了板凳。板凳往右晃了一下，她没有扶。
    Myth：从大门到这儿，十一步。头一天我就会走，谁也没教过我。
    Myth：台阶上的手印一路上来，没有往家走。出口在柜台里面，她就站在你那儿。
    Myth：勘误：是你站在她那儿。上一任掌柜是妈妈。
    Myth：最后一晚大家在数钱，数不够。板凳上站着个小孩，手里有笔。
    Myth：我不记得。是推出来的，一步一步，跟量图一样。
    Myth：我是想替她。我签了，她就能回家。她被吞掉，是为了不让我写完。
    Myth：井里的人，我好不容易才不是害死她的那个人。才当了四天。

part grew
    她的尺子还按在契约上。描过那扇门以后，这只手按什么都按得很实。

part shrank
    她的另一只手已经摸到了橡皮。擦过一扇门，再擦什么都顺手了。

part relapsed
    她兜里露出半截签文。考试那天求的，下下签，她一直当护身符带着。

part topics
    topic 告诉她写完了会怎样
        check information knowledge [bonus rapport]
            你：余债随人。你会在十一岁那年变成抵押品，天一亮就被吞掉。
            Myth：然后她会忘了我。她会回到家，看着一张小床，想不起是谁的。
            Myth：……换了我是她，我也抢。
            call LEARN("我也抢")
        else
            你讲了第二十六条和第二十七条。她说，谢谢，条理很清楚，她更想吐了。
    topic 看看那两个字母的笔画
        check information perception [bonus rapport]
            两个字母写得又大又稳，一点没有抖。这是你见过的她的所有线条里，最有把握的。
            Myth：我那时候怎么什么都不怕。
            call LEARN("一点没有抖")
        else
            她一把将它们捂住了。
            Myth：别看。写得不好。
    topic 告诉她那个名字 [if name_known]
        你：她叫Wren。
        Myth的嘴唇跟着动了一下。
        Myth：W，r，e，n。我家门框上有四个钉子眼，我一直不知道原来钉的是什么。
        她把它写在手背上。墨水渗了下去，没有滑开。

part offer
    Myth：龙类的火什么都烧得掉。我只烧两个字母，不会碰到你的。

part turn
    她还站在板凳上，这样正好和你一样高。
    Myth：我画一扇门，救了她。我写两个字母，害了她。都是我自己拿的主意。
    Myth：那我到底该不该自己拿主意？你给个准话，我以后就照着办。
    choice 以后大事还是问问别人吧。
        Myth：好。那我现在可以从板凳上下来吗？
        call SHRINK
    choice 救和害都是命里写好的，不归你管。
        Myth：那就好。那我只是一支笔。笔是不用难过的。
        call RELAPSE
    choice 这个准话，我不给。
        check influence willpower [bonus rapport]
            她瞪着你。你把嘴闭得很紧。蜡烛烧下去一截。
            Myth：……她也是自己拿的主意。她没有问我同不同意。
            [neutral] Myth：我们家的人就是这样的。那两个字母没写错，只是写早了。
            她自己从板凳上跳了下来。
            call PERSUADED
        else
            Myth：小气。
            她伸手去摸铜板，半路上又把手收了回来。
            call WAVER

part true_route
    Myth：火我还是去借。不一定烧，也可以拿来烤点什么。

part false_route
    她眼睛肿着，看不清路，所以把你的话记得格外牢。

part refused
    Myth：那就留着。请别让别人在那一行上写字。

knot DAY23_END
    “第二十三日。檐下的鹪鹩下了蛋。我跟它同名，算是亲戚，打算借一个。”
    if name_known
        你往前翻。每一页落款的那团墨，原来都翘着一根小尾巴。
    else
        你坐了起来。每一页落款的那团墨，都翘着一根小尾巴。Da每次被问起她，指的都是那只鸟。
        你：鹪鹩。Wren。
        整座地牢咳嗽了一声。那只老鸟在账簿上睁开一只眼，像是替谁松了口气。
        remember name_known
    轻柔的声音：原来是这么拼的。我们吞的时候没细看。
    goto NEXT_DAY
