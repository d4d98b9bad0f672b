visit DW06
    actor DW
    day 22
    order 1
    title 事故调查
    commission 一副同样的齿轮
    description 绳匠们要重做九年前的那次下放。绳子有了，沙袋有了，还差一副会咬人的齿轮。
    monster 142
    reward 760

part absent
    门框上还留着高先生进门时蹭的三道印，一道比一道高。

part enter
    进来了三个矮人。你等了一下，才明白后面没有高先生了。
    if dwarfs_confessed
        Clot：大衣撕了。吵到第二天夜里撕的，一人一截，我分到的是下摆，当裙子还挺好。
    else
        Clot：憋了三天，半夜里三个人一块儿说梦话，全招了。大衣当场就撕了。
    他们在你的大厅里支起一副小绞盘，吊上一只沙袋。沙袋上画着一张笑脸。
    Lach：事故调查，现在开始。目的是确定我们三个里，究竟是谁杀了她。目前三人都主张是自己。
    Lach：第一次，足尺，好麻，不剪。
    沙袋落到底，掉进充当齿轮的绞肉机里。笑脸没有了。
    Lach：第二次，短三尺，好麻，剪。
    沙袋悬住了，绳尾却被卷了进去。Atros铰到第九下，笑脸没有了。
    他们做了七次，用掉七只沙袋。大厅里像个海滩。
    [serious] Lach：只剩一种没试。短三尺，烂麻，剪。就是我们干的那种。
    咔嚓。第八只沙袋落在一旁，滚了两圈，笑眯眯地看着天花板。
    [neutral] Atros：……活的。
    他们想让你也看看记录，可是柜台太高，只好又摞了起来，披上用三种线缝回去的大衣。

part grew
    大衣里还在翻旧账，已经翻到了七岁那年的一块糖。你数的那三下，后劲很大。

part shrank
    Lach在记录末尾注明：不排除沙袋是哥布林乱放的。这个思路是你给的。

part relapsed
    大衣里飘出一股烙饼味。话是全招了，可一要吵起来，Clot就往每人嘴里塞一张。

part topics
    topic 检查他们的记录
        check information knowledge [bonus rapport]
            你逐行核过，八种情形，没有遗漏。三个错，少犯任何一个，她都上不来。
            Lach：我做了一辈子对的事，没有一件这么管用。这让我很生气。
            call LEARN("少犯任何一个")
        else
            记录是三个人抢着写的，三种笔迹叠在一起，像一团绳子。
    topic 问他们并排站着是什么感觉
        check information perception [bonus rapport]
            你留意到，刚才在地上，他们一直在偷看彼此。九年没见过正脸了。
            Clot：老二，你什么时候秃的？
            Lach：你头顶上那位踩的。小妹，你长这么大了。
            call LEARN("没见过正脸")
        else
            你还没看清，他们已经为谁该在上面吵了起来。
    topic 帮他们估一估剩下的沙子
        check personal knowledge
            你认出他们装沙袋用的是河湾的沙，里面有金屑。四个人淘了一刻钟。
            Lach：一百六十。见者分半。这是本次调查唯一的盈利。
            do personal event=appraise profit=160
        else
            你说这沙子里可能有金子。淘了半天，淘出Clot丢的一颗扣子。

part offer
    Lach：绞肉机毕竟不是齿轮。我们要一只构造类，做一次正式的。

part turn
    Clot抱起那只活下来的沙袋，眼泪汪汪。
    Clot：这么说，咱们谁也没错呀！掺烂麻是对的，喝酒也是对的！往后谁也别说谁了，好不好？
    Lach和Atros都有点动摇。他们看向你。
    choice 好。皆大欢喜，这一页就翻过去。
        大衣的扣子一颗一颗扣了回去。里面又传出一声“你先请”。
        call RELAPSE
    choice 冥冥中自有安排，何必再算。
        Lach：也许手艺根本不重要。
        他看了看自己的量杆，拿它挠了挠背。
        call SHRINK
    choice 她活了是走运。那还是一根烂绳子。
        check influence knowledge [bonus rapport]
            你：八回里活一回。你们打算让下一位客人也抽这个签？
            [serious] Atros：对。大姐，不许再掺。哥，戒酒。我，学完绳语。
            [neutral] Clot：……真凶。你小时候就是这么凶的，我可想死你了。
            call PERSUADED
        else
            Clot：你这人怎么这么扫兴。
            Lach没有帮腔。他在报告末尾添了一行小字：不建议推广。
            call WAVER

part true_route
    三个人同时走到里门，卡住了。你听见了久违的“让开”“你才让开”。

part false_route
    Lach：方向与我的推算不符。不过今天我已经错得很有心得了。

part refused
    Atros：沙子，你扫。

visit AU06
    actor AU
    day 22
    order 2
    title 第二十七条
    commission 契约的副本
    description 地牢的每份契约都在哥布林税吏那里留了底。Audrey要调阅九年前的那一份。
    monster 113
    reward 820

part absent
    你自己把契约读了一遍，读到第三条就睡着了。有个人本来会很乐意读它的。

part enter
    Audrey：把你的契约给我。我知道你没读过。
    她读了四十分钟，其间发出过三次很轻的、近乎享受的吸气声。
    Audrey：写得真好。一个漏洞都没有，像一颗蛋。只有一处我不明白。
    Audrey：她最后一期没凑够。按第九条，逾期是天亮才吞。她本来还有一整夜。
    Audrey：那晚的记录是我做的，笔痕我全拓出来了。差额六十，镇长已经回家去取，来回二十分钟。
    Audrey：我还在页边画了个笑脸。我这辈子只画过那一个。
    [serious] Audrey：可她在夜里十一点零四分，动用了第二十七条。问了一个人，被拒，即刻吞没。
    Audrey：她放弃了百分之九十九的生路，选了一条百分之百的死路。我的朋友不会算错这种题。
    你：除非有别的事，等不了二十分钟。
    Audrey：第二十六条。“末日之内，任何人自愿落笔，即视为接任，余债随之。”
    Audrey：任何人。没有年龄限制。
    你们一起看向那只小板凳。
    Audrey走过去，用伞尖轻轻一碰。板凳往右晃了一下，响了一声。
    Audrey：记录的倒数第二行是“有响动”。我连头都没有抬。

part grew
    她的字比从前又重了些。跟十九岁的自己通上信以后，她写断了两支笔。

part shrank
    她一直踮着脚，尽量少碰地板。自从你提醒过，她总觉得它在看她。

part relapsed
    账册里夹着一张鉴定所的回执，取件日期是明年。

part topics
    topic 问她那晚自己在哪儿
        check information willpower [bonus rapport]
            Audrey：一手记录，一手数钱。我数了第二遍，因为第一遍的结果我不喜欢。
            [serious] Audrey：我本该看着那孩子的。我要是少数一遍……
            Audrey：验算不是免费的。我今天才把这一项计入成本。
            call LEARN("少数一遍")
        else
            Audrey：十一点零四分，我通常在刷牙。请让我暂时这样认为。
    topic 问接任的人会不会也被困住
        check information knowledge [bonus rapport]
            你们对着第十四条抠了半天字眼。带着债接，是抵押品；债清了再接，是所有人。
            Audrey：所以你务必交清第五期再开口。那样的话，这甚至算一份不错的工作。我只是陈述。
            call LEARN("债清了再接")
        else
            你念了一遍第十四条，把自己念得签了第二次名。幸好没有用。
    topic 和她一起找契约的漏洞
        check cooperate
            你们找到一个：契约没有规定经营者不许有朋友。
            Audrey：很小的漏洞。但上一任几乎就是从这里钻出去的。
            call TEAMWORK
        else
            你们找到一个错别字。地牢当场把它长好了。

part offer
    Audrey：哥布林类管存档。我要看那一晚的原件，看看落笔落到了第几个字母。

part turn
    她把契约卷好，卷得比原来还紧。
    Audrey：从板凳响，到她开口，我记的是两秒。
    Audrey：两秒，不够列式。她是怎么得出答案的？
    choice 她一定早就算好了，只是你没找到草稿。
        Audrey：对。一定有草稿。只要准备得够充分，两秒也是够的。我准备得还不够。
        call RELAPSE
    choice 有的答案不用得出。你十九岁时也会。
        Audrey：“零点三是不是还有一点。”
        Audrey：……我用了一秒。
        她看上去有点吃惊，随即有点得意。
        Audrey：比她快。
        call GROW
    choice 所以她被吞了。冲动就是这个下场。
        check influence willpower [bonus rapport]
            [serious] Audrey：是。两秒，九年。这个汇率太可怕了。
            call SHRINK
        else
            Audrey：请不要这样说我的朋友。我虽然不记得她，但我会生气。

part true_route
    她带了三份调档申请和一块肥肉。她说两种程序都要尊重。

part false_route
    if AU in ever_misled
        Audrey：还剩四天。我没有时间怀疑你了，请不要利用这一点。
    else
        Audrey：还剩四天。谢谢你，从不浪费我的时间。

part refused
    Audrey：也罢。我其实知道是第几个字母。

knot DAY22_END
    “第二十二日。杆子送给大个子了，带子系得很紧。绳子挂在墙上。钟也刻了。”
    “该谢的都当面谢过了，这些只是备份。测路的人，总要留个备份。”
    “顶门的，做绳的，敲钟的，不签字的，画门的，个个跑来跟我认罪。”
    “一群傻子。少了哪个傻子，我都上不来。”
    goto NEXT_DAY
