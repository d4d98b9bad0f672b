visit SA02
    actor SA
    day 7
    order 1
    title 续蜡
    commission 不怕雨的蜡
    description 镇上的蜡烛铺断了货。Sarah帽檐上那一截撑不到天黑，她需要史莱姆的蜡，马上。
    monster 101
    reward 280

part absent
    今晚又要交账，没有人来给你量尺寸。你自己用手比了比，还是一尺四。

part enter
    Sarah是倒着进来的，弓着背，用整个身子挡着风。
    Sarah：关门。别喘气。要喘朝那边喘。
    她帽檐上的蜡烛只剩指甲盖那么高，火苗蓝汪汪的，趴在一摊蜡油里。
    Sarah：蜡烛铺的老头死了。我埋得太高兴，忘了他是镇上唯一做蜡烛的。
    你：灭了再点上不就行了？
    [serious] Sarah：那就是另一朵火了。
    Sarah：我不是在乎。我就是养了九年，洗头都举着它，现在灭了，前头的头不都白举了。
    你从吊灯上掰了个蜡头给她。她凑上去接火，两只埋过九百多位的手，抖得对不准。
    [neutral] 火苗站起来了。她骂了一句很脏的话，语气像在说“感谢”。

part grew
    晚课的梆子响了。她的右手动了动，左手看见了，没管。

part shrank
    她没有抬头。自从你说上头没人看，她连天气都不看了。

part relapsed
    她的右手用绳子拴在腰带上。你夸过她有毅力，她不想辜负。

part topics
    topic 问这朵火是从哪儿来的
        check information knowledge [bonus rapport]
            你：修道院的规矩，有人出门未归，就点一支守归烛，人回来才许灭。
            [serious] Sarah：书读得不少。是大水那夜点的，我点的。
            Sarah：规矩上没写人不回来怎么办。我就只好一直拿着。
            call LEARN("守归烛")
        else
            Sarah：火柴。
            你问是哪儿的火柴。她说，盒里的。说完把火苗又往怀里拢了拢。
    topic 留意火苗的朝向
        check information perception [bonus rapport]
            门关着，没有风。火苗却一直朝里门那边偏，像在张望。
            Sarah：一进你这屋就这样。{UN in dead ? "前几天偏得还厉害些。" : "尤其是底下有钥匙响的时候。"}
            call LEARN("朝里门那边偏")
        else
            你盯得太久，之后看什么都带着一个绿点。Sarah说这是常见的临终症状。
    topic 问蜡烛铺老头的葬礼
        Sarah：很体面。遗嘱里要求点一百支蜡烛，所以全镇才断的货。
        Sarah：第九百八十四座。他生前总少找我钱，我少给他挖了两寸。

part offer
    Sarah：你这蜡头顶不了多久。给我指只史莱姆类，那种蜡淋雨都不灭。

part turn
    她对着你的铜墨水瓶照了照，把蜡烛扶正。
    Sarah：说来也怪。掉进过河里一回，让雹子砸过两回，它愣是没灭。你说这算什么？
    choice 算你护得好。全凭你自己。
        Sarah：没错，全凭我。我一天不合眼，它就一天不敢灭。
        她眼底下的青色，看来也养了九年。
        call RELAPSE
    choice 算运气。火又不懂事。
        Sarah：对，碰巧。什么都是碰巧。
        答案是她要的，她拿着却不怎么高兴。
        call SHRINK
    choice 你总有睡着的时候。那时是谁看着它？
        Sarah张开嘴，又闭上。
        [serious] Sarah：……祂要是有这个闲工夫，当初干什么去了。
        她抱怨的时候仰着脸。这个方向，她很久没用过了。
        call GROW

part true_route
    她一手护着火，一手拖着锹，螃蟹一样横着下了台阶。

part false_route
    Sarah：那条道风大不大？……你说不大，那就不大。

part refused
    她二话不说，又从你的吊灯上掰走了三个蜡头。

visit AU02
    actor AU
    day 7
    order 2
    title 少了二十七天
    commission 旧日历
    description 哥布林什么都捡。Audrey想从它们的破烂里找到一本九年前的日历，撕过的那种。
    monster 111
    reward 260

part absent
    保险行会寄来一张印好的通知：你的评估因故中止，最后的数字继续有效。

part enter
    Audrey进门后先看了看身后，又看了看柜台底下，才把账册放上来。
    Audrey：经营方，以下谈话不存在。九年前那一年，有多少天？
    你：三百六十五？
    Audrey：面包房烤了三百六十五天的面包。母鸡下了三百六十五天的蛋。
    Audrey：可是全镇的日记、考勤和酒馆的赊账，加起来都只有三百三十八天。
    [serious] Audrey：大水之后，少了二十七天。麦子一夜就黄了。
    Audrey：有位太太怀胎八个月，生下个足月的孩子，至今说不清。
    Audrey：我向行会报告过。行会让我休假。
    你：二十七这个数，我听着耳熟。
    [neutral] Audrey：所以我来了。全镇只有你，没有理由觉得我疯了。你自己的处境更疯。

part grew
    她的鞋尖上有一小块泥。上回那级台阶之后，她又擅自迈过两回。

part shrank
    她站的地方离里门很远。听说那台阶摔死过人，她给自己划了一条线。

part relapsed
    她的账册厚了一指，新添的全是苔藓。你的湿度计她还没有还。

part topics
    topic 查看她账册里的那一段
        check information perception [bonus rapport]
            九年前的那一段有二十七张白页。纸边发黑，是被人天天翻过的样子。
            Audrey：我从不跳页。我一定写了什么，而且写了很多。
            call LEARN("二十七张白页")
        else
            锁链的长度经过计算，恰好让你看不清任何一个字。
    topic 问她自己少了什么
        check information willpower [bonus rapport]
            她说没有。你说，那你为什么查了九年。
            [serious] Audrey：大水之前我不喝茶。之后，我每天下午三点想喝茶，而且会拿两只杯子。
            Audrey：我好像交过一个朋友。
            call LEARN("两只杯子")
        else
            Audrey：二十七天的工资。这个问题的其余部分不予受理。
            她把账册往自己那边挪了一寸，锁链哗啦一响，算是送客。
    topic 给她看那本旧账簿
        她翻了一遍，又对着光翻了一遍。
        Audrey：全是白的。你看得见字？……只有签约人看得见。合理，且气人。
        Audrey：也是二十七页。请每晚读仔细些，算我雇你。

part offer
    Audrey：我需要物证。哥布林类什么都捡，也许有一本那年的日历。撕痕是吞不掉的。

part turn
    她合上账册，手还压在封面上。
    Audrey：我有一个猜想。但置信度只有百分之六十一，不到九十五，我不能说出口。
    Audrey：照目前的进度，还需要十四年。
    choice 那就再攒攒证据，别冤枉了谁。
        Audrey：正确。十四年其实很快，我已经排好了日程。
        call RELAPSE
    choice 这屋里的话不存在。说。
        check influence knowledge [bonus rapport]
            你：不存在的谈话，不适用置信度。
            [serious] Audrey：……我猜测路人上来过。我猜那二十七天，她就站在你站的地方。
            [neutral] 她一把捂住嘴。手上面的眼睛亮得吓人。
            call PERSUADED
        else
            Audrey：我猜有个人……不行。我只能说到主语。
            call WAVER
    choice 别查了。再查，行会该辞退你了。
        Audrey：百分之三十四。我知道。我每晚都算一遍。
        她把锁链在手腕上多绕了一圈。
        call SHRINK

part true_route
    她今天在第一级台阶前只观察了一小会儿。大概是急着要那本日历。

part false_route
    if AU in ever_misled
        Audrey：上次那条是错的。连错两次的概率很低，所以这次我信。
    else
        Audrey：谢谢。你是我目前唯一可靠的信息源。

part refused
    Audrey：理解。本次谈话本来就不存在。

knot DAY07_END
    call FEE_2
    [pin DAY07_END.32] 地牢又翻了个身。这回你提前扶住了墨水瓶。
    “第七日。第二期交了，卖了靴子。反正也不出门。”
    “保险行会那个小姑娘每天三点来，说是核查我是否确实活着。核查要配茶。”
    “她说幸亏那张纸她没签。我说是啊，不然我还得办复活。”
    goto NEXT_DAY

sub FEE_2
    柜台上的缝准时裂开，比上回宽了一些，还多了一点像嘴唇的东西。
    轻柔的声音：四天不见，你瘦了，我胖了。世上的东西总是守恒的。
    call COLLECT(2)
    粗重的声音：收讫。
    choice 前任就是那个测路人，对不对？
        轻柔的声音：我们不能透露客户的信息。我们已经把它吃了。
    choice 你们要这么多钱做什么？
        粗重的声音：垫底。
        轻柔的声音：肚子里装着一条河，总得压点东西，不然晃。
    轻柔的声音：明天有B级的货。下一期是五天，我给你多留了一天，好让我自己长长。
