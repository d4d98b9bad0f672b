visit FE06
    actor FE
    day 21
    order 1
    title 十九下
    commission 借一盏水下的灯
    description Ferdia要回第六层的隔水门看一眼。那里很黑，他想请提灯猎犬带路。
    monster 122
    reward 780

part absent
    旧账簿今天格外潮，像是有一页急着要出来。它要找的那个人已经不在了。

part enter
    Ferdia搬来一只澡盆，一截烟囱，一块木板，还有一个软木塞。
    if ferdia_read_ribbon
        Ferdia：“幸亏”。我琢磨了四天，去问了修水渠的。他给我摆了这么个阵。
    else
        Ferdia：那带子，我到底没忍住，昨儿全看了。
        Ferdia：“幸亏”。我去问了修水渠的，他给我摆了这么个阵。
    Ferdia：烟囱是井，塞子是她。闸一开，水往下抽，她就给吸在井底，动不了。
    Ferdia：木板是我。你瞧好。
    他抽掉木板。另一股水从侧面冲进去，软木塞噗的一声蹦出来，打中了吊灯。
    Ferdia：我那扇门一开，两股水一顶，她就起来了。
    Ferdia：修水渠的问，这人能憋多久？我说她跟我比过，最多九十下。他问，水是几时没的顶？
    [serious] Ferdia：我听见闸响，是一百九十二。
    一百九十二，加九十。她那口气，到二百八十二为止。
    他是二百八十一松的手。
    Ferdia：我要是条好汉，掌柜的，我要是真顶到了三百……
    他说不下去，又把软木塞按回水里，再抽一次木板。噗。

part grew
    缎带重新系在矛上了，有字的那面朝外。

part shrank
    他每抽一回木板，就念一句“不等于我没错”。这话是你给他的。

part relapsed
    澡盆旁边搁着磨好的矛。那场配得上的仗，他还在找。

part topics
    topic 替他把数再验一遍
        check information knowledge [bonus rapport]
            你算了水深、门宽和落差。早十下，她还没脱开绳子；晚两下，就不必了。
            你：前后只有这么一条缝。你正好怕在了缝里。
            call LEARN("怕在了缝里")
        else
            你算出软木塞应该在三天后到达邻国。Ferdia说还是听修水渠的吧。
    topic 问他那一刻为什么想起烧鸡
        check information willpower [bonus rapport]
            Ferdia：馋呗。
            你：再想想。那半只是给谁留的？
            [serious] Ferdia：……给她。她说上来要吃。我是想着，再不回去，该凉了。
            call LEARN("该凉了")
        else
            Ferdia：别提鸡。我今天只受得住一件事。
            他把软木塞又按回了水里。噗。
    topic 和他再做一遍
        check cooperate
            你倒水，他数数。数到二百八十一，他松手松得干脆利落，塞子飞出了门外。
            Ferdia：嘿。
            call TEAMWORK
        else
            澡盆翻了。你们站在水里，一致同意这次不算。

part offer
    Ferdia：我想去看看那扇门。犬类借我一条，带灯的。九年了，我都是绕着走。

part turn
    他捞起软木塞，在衣襟上擦干。
    Ferdia：可这是碰巧啊。我松手的时候，又不知道能救她。孬种碰巧办了好事，还是孬种，对不对？
    choice 对。结果是结果，你心里那一下赖不掉。
        Ferdia：赖不掉。好，这我就还认得自己。
        call SHRINK
    choice 不对，那是老兵的直觉。你从没怕过。
        check influence perception [bonus rapport]
            Ferdia：是吗？……兴许是。那我往后更得往前站了。
            call RELAPSE
        else
            Ferdia：掌柜的，我裤子湿没湿，我自己知道。
    choice 那就当个孬种。她谢的就是这个孬种。
        他张了张嘴，没找到可以反驳的地方。
        Ferdia：那个好汉，差点把她淹死。
        Ferdia：我还为了没当成他，赔了九年的不是。
        他把软木塞放进贴身的口袋，问你，镇上那家烧鸡铺还开着没有。
        remember ferdia_wants_chicken
        call GROW

part true_route
    他走到里门口，停下来，把松了的鞋带系好。你从没见他系过。

part false_route
    Ferdia：道儿改了？也是，九年了。

part refused
    Ferdia：不去也罢，门又不会想我。澡盆先搁你这儿。

visit SA06
    actor SA
    day 21
    order 2
    title 钟的里面
    commission 让巨像低一低头
    description 丧钟巨像顶着的，是修道院的归钟。Sarah听说钟的内壁上有东西，想亲手摸一摸。
    monster 144
    reward 840

part absent
    地牢深处，有一口钟自己响了一下。没有谁回来。

part enter
    Sarah进门先跺脚。靴子上是修道院后园的黄泥，锹上也是。
    if sarah_prayed
        Sarah：老太太走了。我念到一半，她睁开眼说“慢点”，然后才走的。
    else
        Sarah：老太太走了。到最后也没忘了那八折。
    Sarah：第九百九十七座。那双厚袜子，我给她穿回去了。补过十一回，还是那双。
    她没让你接话，把一张包过咸鱼的纸摊在柜台上，纸上用炭拓着几道歪斜的白印。
    Sarah：一个哥布林拿来换酒的。它在那个大家伙的脑袋里避过雨，说里头刻着花纹。
    Sarah：它不识字，只拓了中间一块。你看看，我今天眼睛不好使。
    她的眼睛好得很。你念出来：“……不见上下。听见你……”
    [serious] Sarah：那口钟是掉下去以后才到地牢里的。
    Sarah：所以刻字的人，是在那以后，活着，拿着家伙，爬进去，刻的。
    Sarah：“听见你”。听见我什么？听见我把救她的人都打发回家了？
    Sarah：后头要是“这个蠢货”呢？正好四个字的空。我量了。

part grew
    她的锹把上缠了一圈黑布。修道院的规矩，她嘴上不认，手还记得。

part shrank
    她没提念经的事。你问起，她说念了，跟报菜名一样，老太太没听完。

part relapsed
    她没提念经的事。她到底没去，只把那个坑修得四壁能照见人。

part topics
    topic 琢磨“不见上下”
        check information knowledge [bonus rapport]
            你：人在黑水里分不清哪边是上，很多人是朝着水底游死的。可是声音在水里传得很远。
            [serious] Sarah：钟在她正上头。
            Sarah：钩竿只有两丈长。那四十个人，本来就够不着她，是不是？
            call LEARN("分不清哪边是上")
        else
            你说可能是一句禅语。Sarah说她最烦同行。
    topic 细看拓片的边缘
        check information perception [bonus rapport]
            纸边上还蹭到半个图案。是一支蜡烛，火苗上打了个叉，旁边像是“可以”两个字。
            Sarah：可以什么？可以吹了？她说可以就可以？
            call LEARN("一支蜡烛")
        else
            纸边上是一片鱼鳞。你研究了一阵，它确实只是鱼鳞。
    topic 问起窗台上的事
        if sarah_left_pot
            你把那只花盆端给她看。还是光秃秃的。
            Sarah：养得真好。
        else
            Sarah：绢花？插了一宿，早上全躺在隔壁坟上。连假的都不肯。

part offer
    Sarah：给我指构造类。是那个大家伙最好，不是的话，让它带个路。

part turn
    她把拓片折起来，又打开，折痕已经快断了。
    Sarah：要是祂没耍我呢？要是那个字从头到尾都是对的？
    Sarah：那我就是跟一个没做错事的，怄了九年气，还挖了九百九十七个坑。这台阶可怎么下。
    choice 不用下。就算祂对，也该早点解释。
        Sarah：就是！一个字，谁听得懂！这事没完。
        call RELAPSE
    choice 祂等了九年没催你，大概不在乎台阶。
        check influence willpower [bonus rapport]
            Sarah抬起头，对着你家发霉的天花板，清了清嗓子。
            Sarah：……喂。
            Sarah：没事。就是说一声，我还在这个地址。
            烛火直直地往上蹿了一下。也可能是门缝里的风。
            call PERSUADED
        else
            Sarah：让祂先开口。
            她等了一会儿，补充说，咳嗽一声也算。
            call WAVER
    choice 救人的是你的胳膊，跟祂没关系。
        Sarah：也许我就是自己想敲，赖给了祂。从来就没有什么声音。
        这个说法很合理。她抱起胳膊，问你这屋里是不是一向这么冷。
        call SHRINK

part true_route
    一个钟头后，地底传来一声钟响，然后是第二声，第三声，欢得不像话。

part false_route
    Sarah：这回我可是又信了。你们这些在上头说话的，掂量着点。

part refused
    Sarah：那四个字就先空着。我自己往里填点好听的。

knot DAY21_END
    “第二十一日。接着写。我在井底数到二百八十，心想，他是真能顶啊，这个死心眼。”
    “然后门开了，水把我像塞子一样崩了出去。”
    “还是黑，不见上下。这时候头顶上有人敲钟，敲得像疯了一样。我就朝着那个疯子游。”
    “今天把这句刻在钟里了：听见你，就有了上。”
    goto NEXT_DAY
