visit AU01
    actor AU
    day 4
    order 1
    title 百分之三点七
    commission 宝箱咬合力测定
    description 保险行会要更新“被家具咬伤”的费率。Audrey需要一副构造类魔物的新鲜牙印。
    monster 142
    reward 240

part enter
    九点整，门被敲了三下，间隔完全相等。
    进来的人夹着一把黑伞，浑身湿透。她的辫子过了一会儿才全部进门。
    Audrey：冒险者保险行会，精算师Audrey。你是经营方？请站直，我评估一下。
    她打开一本拴着锁链的账册，看你一眼，写一行，看你一眼，划掉。
    Audrey：百分之三点七。
    你：是什么？
    Audrey：第二十八天早上你还存在的概率。进门前是四点一，但我看见了你的毯子。
    choice 能给我上份保险吗？
        Audrey：不能。被吞的人没人记得，没人记得就没人索赔。这种钱太好赚，行会觉得丢脸。
    choice 我赌我能活。
        remember bet_with_audrey
        Audrey：我不赌博。赌博是算不清楚的人交的税。
        她还是把这句话记了下来，在旁边打了个问号。
    她脚下已经积了一小摊水。那把伞卷得紧紧的，是全身上下最干的东西。

part topics
    topic 问她为什么不打伞
        check information perception [bonus rapport]
            伞扣上还挂着价签，墨色褪得很旧。这把伞从没撑开过。
            Audrey：撑开就开始折旧。我在等一场配得上它的雨。
            [serious] Audrey：上一场配得上的，我预报成了晴。
            call LEARN("从没撑开过")
        else
            Audrey：有风时伞翻面的概率是百分之十一，淋雨则是确定的。我偏好确定的。
    topic 请教三点七的算法
        check information knowledge [bonus rapport]
            你：分母不对。这里写着历任经营者“一人”，可你的样本一栏是空的。
            [serious] Audrey：你是头一个看出来的。应当有过一位前任。我有她的税号，没有她。
            call LEARN("一位前任")
        else
            她讲了。讲到第二块黑板的时候，你的概率降到了三点六。
    topic 和她一起盘点大厅的隐患
        check cooperate
            你报，她记，一刻钟查出四十一处。她合上账册，气色明显好了。
            Audrey：很久没有这么愉快了。
            call TEAMWORK
        else
            你指给她看那块松动的地砖，用的是踩上去的方式。

part offer
    Audrey：我要一副构造类的牙印。本人持C级执照，笔试满分。

part turn
    她走到里门前，脚抬起来，又放回原处，翻开了账册。
    Audrey：第一级台阶，湿滑系数未知。我通常先观察四十分钟。
    你：每一级？
    [serious] Audrey：所以我带了晚饭。
    choice 闭上眼，我数三下你就迈。
        check influence willpower [bonus rapport]
            你数到二，她就迈了，为的是不让你的预测成立。
            [neutral] Audrey：……没摔。这不说明任何问题。心跳得很吵。
            call PERSUADED
        else
            你数了七次三。最后她用伞尖戳了戳台阶，把观察缩短到二十分钟。
            call WAVER
    choice 我帮你量湿度，算得更准些。
        Audrey：你有湿度计？那还可以加上苔藓的品种。
        你们愉快地把四十分钟延长到了一个钟头。
        call RELAPSE
    choice 小心点好，那台阶真摔死过人。
        Audrey：我就知道。
        她往后退了两步，开始观察门槛。
        call SHRINK

part true_route
    Audrey：若我日落未归，请勿惊慌，那在误差范围内。

part false_route
    她把你的话抄进“已核实”一栏，没有核实。

part refused
    她从里门那边折回来，在账册上改了一笔。
    Audrey：既然没有路，刚才算演习。没有就说没有，很好。你涨到三点八了。

visit MY02
    actor MY
    day 4
    order 2
    title 墙里的走廊
    commission 絮语菇的证词
    description 絮语菇会重复它们听过的话。Myth想采一朵，证明那条走廊里确实有人走过。
    monster 131
    reward 220

part absent
    行会的人来问，有没有见过一个总在数数的学徒。她的习作还差一个封口。

part enter
    if MY in injuries
        Myth今天数到十四才走到柜台。她拄着图筒，每数一步都要停一停，还带着鼻音。
    else
        Myth今天数到十一的时候带着鼻音。
    她把一张图放上柜台，图上有个巴掌大的红叉。
    if told_myth_well
        Myth：井里的人，你好。我又不及格了。
    else
        Myth：师父说房子不会站错地方，站错地方的是我。
    Myth：临摹第一层，标准图上东边是一堵墙。可我总觉得那儿有风，手一滑，就留了个口子。
    Myth：师父让我对着那堵墙站一个下午，好好认识一下它。
    你：然后呢？
    [serious] Myth：我站在它里面。那是一条走廊，六十步长，还挺宽敞。
    Myth：我在一堵墙里站了一下午，越想越觉得对不起它。
    Myth：走廊里长着絮语菇，听见什么学什么，好多年都不忘。它们一直在说同一句话。
    Myth：“慢点跑，看脚下。”是个女人的声音。我本来没在跑的，听完反倒想跑了。

part grew
    红叉没有盖到大厅。井的旁边，她上回留下的那个小记号还在。

part shrank
    你看了看图上的大厅。上回空着的地方还空着，周围又多空出了一圈。

part relapsed
    图上的大厅仍旧是一口井。水底的你身边，添了两条合乎规范的鱼。

part topics
    topic 问标准图是谁画的
        check information knowledge [bonus rapport]
            你翻到图角。初版是一百二十年前的，测绘人一栏写着“据传闻”。
            Myth：祖师爷腿脚不好，没下去过。所以他的图才不受实地的干扰。
            call LEARN("据传闻")
        else
            Myth：标准图不是谁画的，它是被颁布的。
            她说“颁布”的时候，摘了一下兜帽。
    topic 问她认不认得那个声音
        check information willpower [bonus rapport]
            她把面具拉下来。你等着。面具后面吸了一下鼻子。
            [serious] Myth：像我妈妈。可她下地牢从不带我，那句话是对谁说的呢？
            Myth：她就是大水那年的测路人。你不用说节哀，大家都说过了。
            call LEARN("像我妈妈")
        else
            Myth：蘑菇的口音都差不多。
            她开始非常专心地卷一张已经卷好的图。
    topic 问她腰上那串零碎
        Myth：铜板是问路的，兔脚是防迷路的，这个小袋子里是祖师爷的橡皮屑。
        Myth：勘误：据说是。行会小卖部卖的，每年都有新货。

part offer
    Myth：我想采一朵回去，植物类的都会学舌。不是要跟师父顶嘴，就是……想留着听。

part turn
    她掏出橡皮，对准图上那个口子。
    Myth：补考只要把墙补上就行。一笔的事。反正别人照着图走，也不会去撞墙，对吧？
    choice 先补上，考过了再说。
        Myth：嗯。等我当上师父再改。师父当年好像也是这么说的。
        call SHRINK
    choice 哪天有人逃命，会需要那六十步。
        [serious] 橡皮停住了。
        Myth：……会以为是死路，就不往那边跑了。
        [neutral] 她把橡皮放回兜里，在红叉底下写：此墙可通行。写完腿软得坐在了板凳上。
        call GROW
    choice 也许祖师爷另有深意。
        Myth：对！也许那是一堵精神上的墙。
        她长出一口气，朝橡皮屑拜了拜。
        call RELAPSE

part true_route
    她走进里门。过了一会儿，脚步声碎了起来。她到底还是跑了几步。

part false_route
    if MY in ever_misled
        Myth：这回是真的吧？……对不起，我不该这么问。
    else
        Myth：跟我记得的方向不一样。那肯定是我记错了。

part refused
    Myth：也好。听多了，蘑菇该学会我吸鼻子了。

knot DAY04_END
    “第四日。柜台不让我出大门，往下走倒是随便。带小客人逛了第一层。”
    “她跑得太快，我喊了一路。蘑菇都学会了。”
    你把这一页看了两遍。地牢关了九年，大水也是九年前。
    可是人人都说，测路人那一夜下去，就再没有上来。
    goto NEXT_DAY
