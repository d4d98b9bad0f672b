visit AU05
    actor AU
    day 19
    order 1
    title 笔痕
    commission 最细的花粉
    description 白页的下一页上有笔痕。Audrey需要骨花的花粉把它们拓出来，铅笔灰太粗了。
    monster 133
    reward 700

part absent
    今晚交第四期。没有人来告诉你概率，你发现自己很想知道。

part enter
    Audrey的辫子编错了一股。她把账册摊开，将你的蜡烛放倒，让光贴着纸面扫过去。
    Audrey：我写字很用力。这是我在考评里唯一被批评过的。
    二十七张白页后面的那一页上，浮出了密密的凹痕。
    Audrey：墨水被吞了，力气还在。我昨晚读出了第一行。是我写给我的。
    Audrey：“致明天的Audrey：你什么都不会记得。不要签。”
    Audrey：“你会算出应该签。你算得对。不要签。”
    [serious] Audrey：“只要卷宗开着，它就咽不下她。她不知道这件事，是我自己想出来的，没有依据。”
    if UN in dead
        Audrey：我听说那件大衣已经倒了。也就是说，我拽了九年的线，那头现在可能什么都没有。
    else
        里门后面，一串钥匙不紧不慢地响了过去。她一直等到听不见，才重新开始呼吸。
        Audrey：三天前，我拿起过笔。
    [neutral] Audrey：这个人十九岁，毫无根据，语气还很冲。她凭什么命令我？

part grew
    门口的水洼里，那只纸船还没有沉。她进门时给它让了路。

part shrank
    她嘴角还僵着。这三天她一直在对稽核笑，一时收不回来。

part relapsed
    她的包里露出三张新表。决定权重的那张表，也需要权重。

part topics
    topic 帮她辨认下一行
        check information perception [bonus rapport]
            你把脸贴在台面上，一个坑一个坑地认：“另，她喝茶放三块糖，别让她放第四块。”
            [serious] Audrey：我的糖罐每次都少三块。我以为是老鼠。是我自己放的，放在另一只杯子里。
            call LEARN("三块糖")
        else
            你认出了“鸭”和“绝不”。Audrey说，她愿意等花粉。
    topic 和她推敲这个办法为什么管用
        check information knowledge [bonus rapport]
            你：地牢是照契约办事的。一笔账，别家还挂着，它就不能销。
            Audrey：重复抵押。我用一个记账错误，卡住了一头上古巨兽的喉咙。
            粗重的声音：原来是你。
            call LEARN("重复抵押")
        else
            你说大概是因为爱。她请你使用专业术语。
    topic 问你现在的概率
        Audrey：百分之三十八。我本来不想告诉你，怕你松懈。
        if bet_with_audrey
            Audrey：头一回见面，你说要赌。我把那个问号改成了逗号。不代表什么，只是句子还没完。

part offer
    Audrey：后面还有半页，太浅了。我需要植物类的花粉，越细越好。

part turn
    她把蜡烛扶正。凹痕消失了，纸又成了白的。
    Audrey：笔迹可以伪造，凹痕可以是巧合。严格地说，我应当先送去鉴定，排期六个月。
    Audrey：稽核还有七天。
    choice 送去吧。这么大的事，得有把握。
        Audrey：我会加急。加急是五个半月。
        call RELAPSE
    choice 她比你多知道二十七天。听她的。
        check influence knowledge [bonus rapport]
            你：按行规，信息多的一方定价。
            Audrey：……她见过本人。我没有。
            她拿起笔，在凹痕下面用同样大的力气写：收到。照办。你的语气很差。
            call PERSUADED
        else
            Audrey：我不听十九岁的人的话。
            Audrey：我只是碰巧，暂时，与她意见一致。
            call WAVER
    choice 你在跟地牢作对。它现在知道是你了。
        她低头看了看地板，把两只脚都缩到了板凳上。
        call SHRINK

part true_route
    她走下台阶，一级也没有观察。走到第五级才想起来，吓得站了一会儿。

part false_route
    她把账册裹进外套里，朝你指的地方去了。

part refused
    Audrey：那半页就先不读。我大致猜得到，多半是在骂我。

visit MY06
    actor MY
    day 19
    order 2
    title 最后一题
    commission 考卷上的印章
    description 地牢实测图要由当地居民盖章才有效。Myth得找一位有印章的哥布林，菜单章也行。
    monster 112
    reward 700

part absent
    制图行会今天大考。最后一排有张空桌子，监考的照旧给它的卷面打了满分。

part enter
    Myth穿着一件借来的礼袍，袖子挽了三道。
    Myth：考试中场休息，我有一个钟头。最后一题还是那道：自选一条路。
    Myth：我推了那扇门。
    Myth：后面是台阶。黄的，一级高一级矮，因为我那时不会画台阶。一共九百一十二级。
    Myth：我本来是想让它通到我家厨房的，可是纸不够长。所以它只通到纸边上。
    她绕进柜台，掀开你的毯子。毯子底下有一块活板，你在上面睡了十九天。
    [serious] Myth：台阶上有手印。蜡是软的，都留着。一个大人的，一路往上。旁边还有一串很小的蹄印。
    Myth：她上来了。她走的是我的门，她上来了。
    Myth：我把这条路画在考卷上了。主考官看了一眼，把我叫到走廊里。
    Myth：他说图很好，是他四十年来见过最好的。只要把那扇门擦掉，就给我第一名。

part grew
    礼袍的袖口蹭着黄色。自从那回认了门是真的，她就没舍得好好洗手。

part shrank
    她打了个哈欠。她照你说的睡了三天，醒来门还在，才只好去推。

part relapsed
    她来的路上抛了七次铜板，问该不该擦。眼下是四比三。

part topics
    topic 问主考官为什么容不下那扇门
        check information knowledge [bonus rapport]
            你：承认地牢照着图长，就得承认标准图一百二十年不出错，只是因为地牢在迁就它。
            Myth：所以不是祖师爷画得准，是它照着祖师爷瞎编的长？
            Myth：东边那条走廊，一定是它实在长不下去了。
            call LEARN("地牢在迁就它")
        else
            Myth：他说黄色不是规定用色。
            你觉得不止如此，可是说不出别的。她说她也是，所以才跑了出来。
    topic 问她最上面一级有什么
        check information perception [bonus rapport]
            你注意到她的左手一直攥着。她慢慢张开，是从台阶上抠下来的一小块蜡。
            上面用指甲刻着：画得很准。
            [serious] Myth：就这四个字。她改我的作业，从来都只给四个字。
            call LEARN("画得很准")
        else
            Myth：有你的一只袜子。
            她把它还给你，用的是右手。左手一直没有从袖子里出来。
    topic 问她还差什么没弄明白
        Myth：她上来了，出口就在柜台里面。从这儿到大门是十一步，到我家是三百零四步。
        Myth：九百一十二级她都爬了。剩下这点路，她为什么不走？
        你看了看那道两指高的门槛，没有出声。

part offer
    Myth：实测图要当地居民盖章。哥布林类都有章，我得在开考前赶回去。

part turn
    她把考卷铺平，橡皮放在左边，墨水放在右边。
    Myth：擦掉，我就是制图师了，妈妈当年也只考了第二。不擦，就是第四年。
    Myth：勘误：没有第四年。他说不擦就除名。
    choice 擦了吧。你心里知道它在就行。
        Myth：嗯，心里知道就行。心里的图不用给别人看。
        她擦得很干净。她一向擦得很干净。
        remember myth_erased_door
        call SHRINK
    choice 你量了九百一十二级。上墨。
        check influence willpower [bonus rapport]
            她拧开墨水瓶，把那扇门描了一遍，连把手的歪都描得分毫不差。
            然后她解下腰上的兔脚和橡皮屑，连同橡皮，一起放进了你的失物箱。
            Myth：不用招领。
            remember myth_inked_door
            call PERSUADED
        else
            她描了门框，手抖得描不了把手。
            Myth：先这样交。没有把手，也是门。
            call WAVER
    choice 去祖师爷像前求个签，让他定。
        Myth：对，他老人家总不会偏心自己。
        call RELAPSE

part true_route
    她提着礼袍跑下去。走廊里的蘑菇一齐喊，慢点跑，看脚下。

part false_route
    Myth：来得及吧？你说来得及，那就来得及。

part refused
    Myth：那我按个手印。我在这儿待过，我也算当地居民。

knot DAY19_END
    call FEE_4
    [pin DAY19_END.32] 地牢最后一次翻身，翻得很轻，像是怕吵醒谁。
    “第十九日。第四期交了，镇上已经没有顶针了。接着写那一夜。”
    “我顺着水撞进死胡同，心想完了。一抬头，墙上有一扇黄色的门，还亮着灯。”
    “我认得那个把手。我在水底下笑出了声，所以才呛进去那条鱼。”
    “台阶爬了一天一夜。上来才知道，死亡证明都填好了，就差一个签名。”
    goto NEXT_DAY

sub FEE_4
    轻柔的声音：第四期。我现在比本金还高了，你发现没有？它不肯跟我背靠背比。
    call COLLECT(4)
    粗重的声音：收讫。
    轻柔的声音：上一位也走到了这儿。她交完这一期，坐在你现在坐的地方，问了我第二十七条。
    choice 再给我念一遍。
        轻柔的声音：“经营者得于末日询问一人。其人情愿，则柜台连同余债一并移交。”
        轻柔的声音：“其人不愿，则即刻吞没经营者，封店九年。”
    choice 她问了什么？
        轻柔的声音：她问，“即刻”有多快。比一个小孩写完自己的名字还快吗？
        粗重的声音：快。
    轻柔的声音：最后一期有八天。想好问谁了吗？
    let favourite = furthest([MY, FE, DW, SA, AU, DA, UN])
    if favourite != ""
        轻柔的声音：我在地板底下听着，被你劝动最多回的是{name_of(favourite)}。
    轻柔的声音：作不作得准，要看档案里的接任倾向。别等到最后一晚才翻。
