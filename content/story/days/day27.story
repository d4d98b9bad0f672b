visit MY08
    actor MY
    day 27
    order 1
    title 没有勘误的图
    commission 教蘑菇一句新的
    description 第一层的絮语菇把同一句话说了九年。Myth想去教它们一句回答。
    monster 131
    reward 860

part absent
    最后一天。你从门口到柜台，用眼睛走了一遍。是十一步。

part enter
    雨小了。Myth背上只剩一只图筒，她把里面的图抽出来，铺满了整张柜台。
    七层，四百道门，九百一十二级黄色的台阶。东边那条走廊是通的，大厅不是井。
    if told_myth_well
        大厅的角上还是画了一口很小的井，里面坐着个小人。她说那是你，是装饰，不算错。
    Myth：画完了。我检查了三遍，想找个地方写勘误，没找着。浑身难受。
    if UN in dead
        Myth：失物箱里那件大衣，我拿走了。下摆有一块皱的，我的手一放上去，正好。
        [serious] Myth：我在第三层给她让过四回路。我说的是“您先请”。
        Myth：我把那四个地方都标在图上了。别人会以为是水源。
    else
        if wren_makes_shoes
            她走路的声音变了。脚上是一双新鞋，两只不太像一对。
            Myth：前天放在我门口的。左脚大一点。全世界只有一个人知道我左脚大一点。
        Myth：我知道那件大衣是谁。我量过她的手套，跟台阶上的手印一分不差。
        [serious] Myth：昨天在第三层又遇见了。我说“您先请”，她说“你先”。我们让了一刻钟，谁也没走。
        Myth：后来我拽了一下她的衣角。就一下。高度不对了，我得弯着腰。
    [neutral] 她把面具解下来，看了看里子上那扇门，放在了图的旁边。
    if steps_my >= 5
        Myth：这个不戴了。我想过了，你每回都不肯替我拿主意，真的很讨厌。谢谢。
        Myth：要是哪天有人让我管一座地牢，我大概……不，没什么。我就是量过了，柜台的高度还行。
    else
        过了一会儿，她又把它拿起来，戴了回去。
        Myth：图是敢画了。可要是让我当面给人指路，我还是得先抛个铜板。

part grew
    她没有问你画得好不好。上回你不肯给准话，她就再没来讨过。

part shrank
    她在等你点头。自从你让她大事问别人，这张图的每一层她都找人签过字。

part relapsed
    图的背面写着“天意如此”。她说自己只是一支笔，笔是不领功的。

part topics
    topic 在图上找一个错
        check information perception [bonus rapport]
            你找了很久，终于指着第五层的一个小厅：这里你没去过，怎么画出来的？
            Myth：那儿原来没有。我觉得走到那里的人该歇歇了，就画了一间。今早去看，长出来了，还有长椅。
            call LEARN("该歇歇了")
        else
            你指出一处墨点。她说那是一只真实存在的蜘蛛，按比例画的。
    topic 问她怕不怕今晚
        check information willpower [bonus rapport]
            Myth：怕。我在胳膊上绣了你的名字。勘误：袖子上。
            Myth：万一明天大家都不记得你，我会看见它，然后推出来的。我很会推。
            call LEARN("绣了你的名字")
        else
            Myth：是你该怕吧？你的扣子扣错了，从第三天起就是错的。
    topic 问她那盒蜡笔
        Myth：拆了。断了一支，还有十一支。
        Myth：九年了还能用。原来东西放着不用，也不会变得更对。

part offer
    Myth：最后一单，植物类。它们说了九年“慢点跑，看脚下”，总得有人回一句“知道啦”。

part turn
    图的右下角还空着一小块。照规矩，那里要写“据标准图摹绘”，再写摹绘人。
    Myth：不写那一句，就没有书店肯印。写了，就是说这都是祖师爷的意思。
    她咬着笔杆，牙印正好落在旧的那一圈上。
    choice 写上吧，有祖师爷保佑，走得远些。
        她写了，字很小，很恭敬。
        写完，她把那盒拆开的蜡笔塞回了图筒最底下。
        call RELAPSE
    choice 不署名也行，图好用就够了。
        Myth：嗯。这样万一有错，也找不到我。
        右下角那块白就那么空着。她看了一会儿，把图卷了起来，卷得很紧。
        call SHRINK
    choice 我只是个看柜台的。你是制图师。
        她等着自己说“勘误”。等了一会儿，没有等到。
        她写：据实地。Myth。y的尾巴，她故意朝反方向甩了出去。
        Myth：有错请找我。我就在镇上，不搬家。
        call GROW

part true_route
    Myth：不用指，我认得。……你还是指一下吧，我喜欢看你指。

part false_route
    她看看你指的方向，又看看自己的图。她知道不对，还是去了。她想弄明白你为什么。

part refused
    Myth：那我晚上再来。十一步，很近的。

visit UN08
    actor UN
    day 27
    order 2
    title 最后一把钥匙
    commission 向守门犬交班
    description 巡了九年的夜，总得有个交代。Nobody想把二十六把钥匙交给三首守门犬。
    monster 123
    reward 900

part absent
    最后一位客人本该从里门来。你还是把那扇门打开了，让它通通风。

part enter
    最后一位客人从里门上来，在柜台外面站好。帽子刷过了，围巾是新洗的。
    Nobody：晚上好。来办最后一单。今晚的钱数一遍就好，别数第二遍。
    她从左胸的口袋里取出那把生锈的小钥匙，放在台面上，缠过黄线的那头朝着你。
    Nobody：想起来了。磨坊街，第四家，绿色的门。要往上提一下才转得动。
    Nobody：离这里三百零四步。试了一百三十一万次，没有一次是对着那扇门。
    [serious] Nobody：今晚您要是交清了，门槛就不拦了。
    你等她往下说。她把钥匙往你这边推了一寸，又拿了回去。
    Nobody：一整条河，九百一十二级台阶，都走过来了。
    Nobody：这三百零四步，没有人从天亮数到现在，一步也没敢迈。
    if steps_un >= 5
        Nobody：这几夜一道锁也没查，光在想人。想得多了，就觉得这张柜台也不是不能再站一回。
    else
        她站得离柜台比平时远了半步，像是那块砖有点烫脚。
    if MY in dead
        Nobody：那间屋子现在没有人住了。这一回，是平常的那个意思。
    else
        Nobody：怕那把锁换过了。怕她长大了，屋里没有地方挂一件大衣。
    [neutral] 她从袖子里摸出一个小布包，推到你面前。里面是硬币，各种年份的，都在地牢的砖缝里躺过。
    Nobody：巡夜的时候捡的，九年，正好六十。当年差的就是这个数。
    Nobody：您拿一半。另一半，没有人想留着看看。
    do personal event=appraise profit=60

part grew
    她的围巾上有一股葱味。这三天，她把还见得着的人都见了一遍。

part shrank
    她的鞋底很干净。这三天她哪儿也没去，只远远地看，后来连看也省了。

part relapsed
    她的手套磨穿了。四百道锁，她赶在今天以前全锁了回去。

part topics
    topic 问她后不后悔
        check information willpower [bonus rapport]
            Nobody：开闸不后悔，开口也不后悔。
            [serious] Nobody：后悔那二十七天里，有十一个晚上在算账。她就在板凳上坐着，本来可以多看几眼的。
            call LEARN("多看几眼")
        else
            Nobody：咸菜。
            你等着别的。她很客气地陪你等。
    topic 请教今晚该怎么开口
        check information knowledge [bonus rapport]
            你把想好的词背了一遍，从第十四条讲到经营前景。她听完，摇了摇帽子。
            Nobody：先看档案里的倾向。写着“非常厌恶”的，千万别问，再好的朋友也别问。
            Nobody：没有把握，就留下来。留下来不丢人，这里的人都会来看您。
            call LEARN("留下来不丢人")
        else
            Nobody：这个请教错人了。上一回开口，是奔着被拒绝去的。
            她想了想，建议你至少把扣子扣对。
    topic 把旧账簿还给她
        她摸了摸封皮，推了回来。
        Nobody：还有一页呢。读完再还。那一页是写给您的，虽然那时不知道您是谁。

part offer
    Nobody：请指一位犬类。二十六把钥匙，三个脑袋，总分得过来。

part turn
    门外的天开始暗了。她拿起那把小钥匙，又看了一眼里门。
    Nobody：留着的那个字，想在今天用掉。有两句话都练熟了，只能挑一句。
    Nobody：一句是“……会把门看好”。另一句，是“……想回家”。
    choice 头一句。这地方离不开你。
        Nobody：我会把门看好。
        说得很稳，很好听，像一道锁落下去。
        call RELAPSE
    choice 第二句。大点声。
        check influence willpower [bonus rapport]
            [serious] Nobody：我想回家。
            [neutral] Nobody：我想回家。我想吃鱼。我想我女儿。我，我，我。天哪，真好用。
            帽檐底下滴下水来。这一回是热的。
            call PERSUADED
        else
            Nobody：我……
            她只说出了这一个字。不过她把它说了好几遍，一遍比一遍顺。
            call WAVER
    choice 都别说。没有指望，就不会落空。
        Nobody：也好。没有人，当惯了。
        她把那把小钥匙放回左胸的口袋，扣上了扣子。
        call SHRINK

part true_route
    Nobody：手抬得正好。您是个好掌柜，这话是同行说的。

part false_route
    if count(ever_misled) == 0
        Nobody：二十七天都没有指错过，偏偏是最后一单。好吧，晚上见。
    else
        Nobody：最后一单了，您还是这样。好吧，晚上见。

part refused
    Nobody：最后一单是回绝。跟上一任一样。那么，晚上见。

knot DAY27_END
    最后一页来得很早，字迹很急。
    “第二十七日。差六十，镇长回去取了，应该来得及。趁这工夫写两句。”
    “万一有下一位：对不起，给你留了一屁股债。那条河是我放进来的，镇子是真的很值得。”
    “他们要是忘了，会把自己怪得很惨。麻烦你，有空的时候，陪他们聊聊。”
    “板凳响了，我去看一”
    没有落款。
    call FEE_5
    goto END_EVE

sub FEE_5
    你合上账簿。柜台上的缝已经等在那里了。
    轻柔的声音：最后一期。我准备了一篇很长的告别辞，不过本金说，先收钱。
    call COLLECT(5)
    最后一枚金币滚下去。你等着那声水响，等来的是叮的一声。它落在了干地上。
