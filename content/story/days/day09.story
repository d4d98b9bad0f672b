visit FE03
    actor FE
    day 9
    order 1
    title 二百八十一
    commission 一副咬得紧的铰链
    description Ferdia想要饿肚宝箱的铰链，装在自己的盾带上。装上以后，手就抽不出来了。
    monster 142
    reward 380

part absent
    门被风吹开了。你等了一会儿，才想起得自己去关。

part enter
    雨下大了，水从门缝底下漫进来，薄薄的一层。
    if FE in injuries
        Ferdia正说着天气，忽然不说了。他按着伤肩撞过去，用另一边顶住了那扇根本没人推的门。
    else
        Ferdia正说着天气，忽然不说了。他两步跨过去，用肩膀顶住了那扇根本没人推的门。
    [serious] Ferdia：……四十四，四十五……
    你叫了他三声。他回过头，满脸是汗。
    Ferdia：见笑。第六层有道隔水门。她下去开闸，让我顶着，别叫河水跟进去。
    Ferdia：她说，数到三百，我准回来。
    Ferdia：门上的铆钉一颗一颗往外崩。我数到二百八十一，一点事都没有，胳膊还有劲。
    Ferdia：就是忽然想起来，灶上还有半只烧鸡。
    Ferdia：我想吃那半只鸡，掌柜的。我想活。手就自己松了。
    Ferdia：水把我冲到了大街上。他们说我顶到了最后一刻，给我戴花。

part grew
    他左肩上蹭着一溜墙灰。遗嘱没人见证，这几天他真是贴着墙根走的。

part shrank
    他手背上写着“名字”两个字，描了又描。你说过，忘了是说不过去的。

part relapsed
    你签过字的那份遗嘱就别在他腰带上，露在外面，方便别人发现。

part topics
    topic 问三百这个数是怎么定的
        check information knowledge [bonus rapport]
            你：三百下，够下去，够开闸。可闸一开，底下就全是水了。她怎么回来？
            [serious] Ferdia：她说有绳子拉。
            Ferdia：……她一口气能憋多久，我倒从来没算过。
            call LEARN("一口气能憋多久")
        else
            Ferdia：她喜欢整数。买鸡蛋都买十个。
            他笑了一下，没笑完，又回头去看那道门缝。
    topic 问那半只鸡后来怎样了
        check information willpower [bonus rapport]
            这是个混账问题。你问了，并且看着他。
            [serious] Ferdia：吃了。当天夜里，一边哭一边吃的。香得要命。
            Ferdia：九年没再碰过鸡。
            call LEARN("香得要命")
        else
            他看了你一眼。你决定去擦一擦柜台的另一头。
    topic 和他一起把水扫出去
        check cooperate
            他拿盾推，你拿簸箕接。水退到门外，他的呼吸也跟着平了。
            Ferdia：原来还能扫出去。
            call TEAMWORK
        else
            你们一个往外扫，一个往里扫。水在中间很为难。

part offer
    Ferdia：给我指个构造类。宝箱那种铰链，咬上就不撒嘴，我想装一副在盾带上。

part turn
    他还靠着门，等你发落。
    Ferdia：九年了，我没跟人说过。你是外乡人，没给我戴过花。你给句实在的。
    choice 差十九下。你确实欠她的。
        [serious] Ferdia：谢谢。
        他是真心的。他把这句话叠好，收在了最贴肉的地方。
        call SHRINK
    choice 想活不犯法。换了我，八十就松了。
        check influence willpower [bonus rapport]
            Ferdia：八十？八十那会儿才崩头一颗钉。
            你：那我就是八十。你比我多顶了二百零一下，怎么没人算这个？
            他愣了半天，从门上慢慢滑下来，坐在了水里。门没有开。
            call PERSUADED
        else
            Ferdia：你又不是扛盾的。
            不过他总算从门上挪开了半个肩膀。
            call WAVER
    choice 下一次，你一定顶得到三百。
        Ferdia：对。下一次。我就等这个下一次。
        他的眼睛亮得让你有点后悔。
        call RELAPSE

part true_route
    他蹚着水走向里门。你听见他从一数起。

part false_route
    if FE in ever_misled
        Ferdia：这种话都跟你说了，你总不至于再蒙我一回。
    else
        Ferdia：说出来松快多了。掌柜的，你是个靠得住的人。

part refused
    Ferdia：也是，那玩意儿装上，解手不方便。

visit UN03
    actor UN
    day 9
    order 2
    title 失物招领
    commission 请猎犬闻一闻
    description 提灯猎犬能凭气味找到任何失主。Nobody想请它闻一闻这件大衣。
    monster 122
    reward 420

part absent
    柜台底下那只写着“失物”的木箱，今天不知为什么特别碍脚。

part enter
    Nobody：请问，本店有失物招领吗？
    你还没开口，它已经从柜台底下拖出一只木箱。箱子上的确写着“失物”。
    它把里面的半只袜子和一副假牙挪开，自己坐了进去。
    Nobody：昨夜忽然想到，一件大衣不会平白无故在地牢里。多半是谁落下的。
    Nobody：那么失主一定很着急。这几年冬天都很冷。
    你只好拿出登记簿，问它物品特征。
    Nobody：灰蓝色，九成旧。右肩比左肩低，像是常年扛一根长杆子。
    Nobody：下摆这里有一块总也抻不平，像是常年被一只小手拽着。
    [serious] Nobody：您写了吗？这一条请写上。失主也许不要大衣了，可是那只手，总得有地方拽。
    你们等了一会儿。你说，看来没有人来领。
    Nobody：没有人是来了。可是没有人不能领自己。

part grew
    它坐在箱子里，两手捂着那把小钥匙。这几夜没舍得多用，裂纹没有再长。

part shrank
    它在登记簿的“用途”一栏前停了很久。没用的东西该怎么办，你说过的。

part relapsed
    那把小钥匙缠着你给的铁丝，已经磨亮了。每道锁两遍，一遍也没少。

part topics
    topic 翻看大衣的领标
        check information perception [bonus rapport]
            领标上绣过四个字母，线被一根一根抽走了，只剩针眼。针眼旁边绣着一根很小的羽毛。
            Nobody：羽毛没有被吃掉。大概它不算字。
            call LEARN("很小的羽毛")
        else
            领标上写着：不可水洗。你们都沉默了一下。
    topic 推算它在地牢里待了多久
        check information knowledge [bonus rapport]
            你比了比两只鞋跟的磨损，又问了巡夜的里程。九年，差不多正好少一个月。
            Nobody：比大水晚二十七天。那么不是被水冲进来的。是后来，自己留下的。
            call LEARN("比大水晚二十七天")
        else
            你算出它已经在这里待了四千年。它说，感觉上是对的。
    topic 问假牙是谁的
        Nobody：镇长的。他那时天天来，说要给谁立一座像。
        你：那时是什么时候？
        Nobody：……刚才那句是谁说的？

part offer
    Nobody：犬类的鼻子好。想请一位闻闻这件衣服，看它往谁家跑。

part turn
    它从箱子里站起来，抚平衣摆，唯独绕开了那块皱的地方。
    Nobody：启事上还差一句。一般是写“请失主速来”，还是写“逾期不候”？
    choice 写“逾期不候”。九年了，人家早忘了。
        Nobody：忘了好。忘了就不冷了。
        它顺手把那块皱褶抻了抻。
        call SHRINK
    choice 写“拽过这件衣服的人，你还好吗”。
        Nobody：这不合格式。
        它写了。写完又添上“有没有按时吃饭”“鞋还合脚吗”，一直写到纸的背面。
        巡夜的钟点过了，它要了第二张纸。
        call GROW
    choice 写“本品仍在正常使用”。你还有活要干。
        Nobody：对，领走了，锁就没人查了。想得真周到。
        call RELAPSE

part true_route
    没过多久，一条狗从里门钻出来，径直跑到柜台后面，卧下了。

part false_route
    Nobody：好的。找不到的话，也算一种结果。

part refused
    Nobody：那就先寄存着。没有人不着急。

knot DAY09_END
    “第九日。有人要找龙，我没有龙。钱又差得远。”
    “手都抬起来了，想随便指一条。他鞋带上打着个蝴蝶结，一看就是别人给系的。”
    “我说，没有。少挣三百。晚饭是咸菜。”
    if count(ever_misled) > 0
        你把账簿翻过去扣着。今晚它当枕头有点硌。
    else
        你看了看那罐咸菜，对它多了几分敬意。
    goto NEXT_DAY
