visit SA05
    actor SA
    day 17
    order 1
    title 院长的订单
    commission 防潮的盐
    description 老院长订了一座坟，要求干燥。Sarah想在坑底铺一层蜥龙盐，并且拖得越久越好。
    monster 152
    reward 680

part absent
    修道院的老院长去世了。镇上的人自己挖的坑，歪得厉害。

part enter
    Sarah今天没有量你。她把铁锹靠在门外，空着手进来，显得少了一截。
    Sarah：接了个活。修道院的老院长，九十四了，大夫说就这两天。
    Sarah：是她把我从菜筐里捡回去的。我走那天，她在后头追了二里地，就为了给我送一双厚袜子。
    Sarah：她叫我去，我以为要骂我。结果她躺在那儿，跟我讨价还价，要八折。
    Sarah：谈完了，她说，还有个小事。咽气的时候，想让我给她念一段。
    [serious] Sarah：院里二十个修女，个个念得比我好。她偏要我。
    Sarah：我说我发过誓。她说，知道，你跟谁发的？
    Sarah：……我就出来了。
    [neutral] Sarah：老太太真阴险。我发誓这辈子不理祂，是对着祂发的。

part grew
    她经过窗台时，瞄了一眼那只花盆。还是秃的，她松了口气。

part shrank
    她指甲缝里是石灰。她照你说的改了土，如今什么事都想用酸碱解释。

part relapsed
    她虎口上有铁丝勒的印子。那些绢花，她每天早上都去重绑一遍。

part topics
    topic 问院长对那一夜怎么说
        check information willpower [bonus rapport]
            Sarah说没问过。你说，她只剩两天了。
            [serious] Sarah：她今天自己说了。她说那夜她也在祷告，也听见一个字。
            Sarah：她听见的是“让”。所以她站在楼梯口，没让任何人上来拦我。
            call LEARN("她也在祷告")
        else
            Sarah：她说钟楼的修缮费还没跟我算。
            她笑了两声，看着你。你没撑住，也跟着笑了，这事就算岔过去了。
    topic 留意她的靴子
        check information perception [bonus rapport]
            靴筒里露出一截灰色的厚袜子，补丁摞着补丁，原来的毛线已经一根不剩。
            Sarah：穿着合脚而已。一双袜子补九年，很正常。
            call LEARN("厚袜子")
        else
            靴子上全是泥。她说都是客户家的，让你放尊重点。
    topic 帮她回想那段经文
        check cooperate
            你起了个头，故意念错一个字。她立刻纠正，一口气纠正到了结尾。
            Sarah：……这不算。这是校对。
            call TEAMWORK
        else
            你起了个头。她说那是腌黄瓜的方子，不过也挺安详。

part offer
    Sarah：老太太怕潮。我要龙类的盐铺坑底。路远一点没关系，我不急着回去。

part turn
    她在门口站住，背对着你。
    Sarah：九年的誓，为两分钟破了，前头就全白守了。对吧？你说对，我就不去了。
    choice 对。她会明白的，你就是这么个人。
        Sarah：嗯。我把坑给她挖得特别好就是了。
        她把背挺得笔直，半天没有转过来。
        call RELAPSE
    choice 去念。反正只是些字，哄哄老人。
        Sarah：也是。又没人真在听。就当报菜名。
        call SHRINK
    choice 袜子都换光了线，也还是那双。去吧。
        check influence knowledge [bonus rapport]
            Sarah：你是说，誓破了，补一补还是我。
            你：我是说她追了二里地。
            她站了一会儿，抬起袖子狠狠擦了把脸，把好几位客户的尺寸都擦花了。
            [neutral] Sarah：八折不行。念可以。
            remember sarah_prayed
            call PERSUADED
        else
            Sarah：少跟我打比方。
            Sarah：……我就在窗户外头挖。她要是听见有人嘟囔，那是我在数锹数。
            call WAVER

part true_route
    她说不急，下台阶却是两级两级下的。

part false_route
    Sarah：这条路看着挺绕。正好。……也别太绕。

part refused
    Sarah：连个磨蹭的借口都不给。行，我回去。

visit FE05
    actor FE
    day 17
    order 2
    title 缎带
    commission 一根不会断的线
    description 矛上的缎带散了。Ferdia想从空甲卫的衬里拆一根线，把它照原样缝回去。
    monster 143
    reward 640

part absent
    那杆矛还靠在门外。今天缎带被风吹散了，里面好像绣着什么。你够不着。

part enter
    Ferdia进门没有扔盾。他侧着身子，把那杆矛平端在胸前，一步一停。
    if ferdia_spoke
        他的肩甲上别着一朵纸花。他说是揭幕那天一个小孩给的，那孩子怕打雷。
    他把矛搁上柜台，两只手撑在两边，大气也不敢出。
    [serious] Ferdia：开了。我没碰它。九年我连灰都是吹的，它自己开了。
    那根缎带松脱下来，露出一直折在里面的那一面，颜色还是新的。
    Ferdia：里头有字。绣的。
    Ferdia：我认得字，掌柜的。我就是没看。我把它扣过来了，一路扣着端来的。
    那种褪了色的红，你每天都见，就在手边。
    你拉开第二个抽屉。捆收据的缎带还剩半卷，断口和矛上那截严丝合缝。
    [serious] Ferdia：……这是你柜上的东西。
    Ferdia：她下去那夜，矛上没有带子。这屋里那会儿也没有掌柜。
    Ferdia：你看吧。要是骂我的，你就念。要是别的，你先别念，我受不了。
    你翻过来。针脚很差，一共七个字：幸亏你松了手，笨。
    你没有念。他的脸一点一点白了。

part grew
    他的手在抖，这回没有往背后藏。当着全镇都说过了，不差你一个。

part shrank
    他额角有块新疤。揭幕那天他上台认了罪，没人肯扔砖头，他自己磕的。

part relapsed
    他把腰板挺得笔直。“从不知道什么叫害怕”，他如今每天早起念三遍。

part topics
    topic 想想这几个字为什么没被吞掉
        check information knowledge [bonus rapport]
            你：地牢吞的是墨水和记性。针脚它认不出来，以为是衣服。
            Ferdia：她最恨针线。缝个扣子能把自己缝在椅子上。
            你：那她是早料到，写的留不住。
            call LEARN("写的留不住")
        else
            你提出了三种理论。Ferdia一种也没听，他在看你的表情。
    topic 细看缎带上的褐色小点
        check information perception [bonus rapport]
            是血，针扎的，七个字扎了十几回。旁边还有一圈茶渍。
            你：她绣这个的时候在喝茶。死人不喝茶，Ferdia。
            call LEARN("在喝茶")
        else
            Ferdia：那是我的。有一年吃面溅的，我难受了一冬天。
    topic 问铜头还要不要
        Ferdia：搁着吧。你拿它压咸菜，也算我干了点正事。

part offer
    Ferdia：构造类的衬里有种线，烂不了。我想把它照原样缝死。

part turn
    他用两根手指捏着缎带，有字的那面朝下。
    Ferdia：你没念。那就不是骂我的。
    Ferdia：那就更糟了。她要是不怪我，我这九年算怎么回事？
    choice 算你想她。现在自己翻过来看。
        check influence willpower [bonus rapport]
            他翻了过来。七个字，他看的时间够读一本书。
            [serious] Ferdia：“笨”字还少一横。
            [neutral] Ferdia：什么叫幸亏？掌柜的，什么叫幸亏？我得弄明白。弄明白之前，我可不能死。
            remember ferdia_read_ribbon
            call PERSUADED
        else
            他掀起一个角，看见一个“笨”字，赶紧又扣上。
            Ferdia：是她。……今天先看一个。
            call WAVER
    choice 她不怪你，不等于你没错。
        Ferdia：对。对，她心软，不能由着她。
        他踏实下来，把缎带折了回去。
        call SHRINK
    choice 别看了。带着它，去打一场配得上的仗。
        Ferdia：成。等我下去见了她，让她当面念。
        call RELAPSE

part true_route
    他把缎带揣进怀里。那杆矛光秃秃的，看着又像一根测深杆了。

part false_route
    他魂不守舍地去了，盾拿反了都不知道。

part refused
    Ferdia：那就先敞着。敞着也不会跑，是吧？

knot DAY17_END
    “第十七日。问利息，被吞的人写的东西会怎样。它说，一个字不剩。”
    “问它，绣的呢？刻的呢？打的结呢？它说，那些也算字吗？”
    “我说不算，随便问问。今天起学针线。”
    轻柔的声音：……她当时表情可诚恳了。
    goto NEXT_DAY
