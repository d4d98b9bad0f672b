visit MY04
    actor MY
    day 11
    order 1
    title 不存在的基金会
    commission 追一只信封
    description Myth想借提灯猎犬的鼻子，查出每月给她寄钱的究竟是谁。
    monster 122
    reward 440

part absent
    if AU in dead
        邮差来问，鸭棚那个地址还有没有人用。寄信的不寄了，收信的也不收了。
    else
        邮差送来一只信封，收件人是Myth，说别处都退回了。里面是这个月的奖学金。

part enter
    Myth抱着一只鞋盒，里面整整齐齐码着一百多个信封。
    Myth：我想给资助我的人写封感谢信，顺便道歉，因为我可能又要留级了。
    Myth：“杰出测路人遗属及其他事项基金会”。九年，每月一号，一天都没晚过。
    Myth：我照着地址找过去。标准图上那儿是一座带喷泉的大楼。
    你：实际上呢？
    Myth：是个鸭棚。我等了一上午，鸭子们都不像理事。
    [serious] Myth：妈妈的保险金没有赔下来。有个办事员不肯签字，说没有遗体。我恨了那个人好多年。
    Myth：要不是这个基金会，我早就去染坊了。我一直觉得，是祖师爷显灵。
    [neutral] Myth：可是祖师爷为什么要用鸭棚呢？
    她抽出一封给你看。金额是四十一枚金币，又六个铜板。

part grew
    鞋盒底下压着一捆新铅笔和一副厚手套。她还惦记着第七层。

part shrank
    感谢信是请同学代笔的。自从你说她不该碰笔，她就尽量不碰。

part relapsed
    等你的工夫，她小声背起了标准图第九章。今晚该给妈妈背这一章了。

part topics
    topic 琢磨那个有零有整的金额
        check information knowledge [bonus rapport]
            你把历年的数目排开。每三年涨一回，涨幅和行会职员的工龄薪一模一样。
            你：这是某个人薪水的四成。算到了铜板。
            Myth：神仙也领薪水吗？
            call LEARN("薪水的四成")
        else
            你试着把它当成密码，破译出来的意思是“鸭”。
    topic 检查信封
        check information perception [bonus rapport]
            每只信封都被雨淋过，一百多只，无一例外。寄信的人从来不打伞。
            有一只的封口里，粘着一根长得出奇的头发。
            call LEARN("从来不打伞")
        else
            字迹工整得像印的。你只能断定，此人没有什么朋友。
    topic 问她今年多大
        Myth：十九。勘误：可能是十八。我少过了一个生日。
        Myth：十一岁那个，应该在大水以后半个月。我怎么也想不起来。
        Myth：可是我有一盒没拆封的蜡笔，不知道是谁给的。十二支，全是黄的。

part offer
    Myth：犬类闻一闻信封，就能带我找到人。我保证只远远地鞠个躬。

part turn
    她盖上鞋盒，手指在盒盖上敲着。
    [serious] Myth：其实我量过鸭棚门口的脚印。步幅二尺一，每一步都完全一样。全镇只有一个人这么走路。
    Myth：可那个人是……不可能的。她是坏人。一定是我量错了。
    choice 就当是祖师爷吧。这样大家都好过。
        Myth：嗯。祖师爷步幅二尺一。我记下来，这是重要的史料。
        call RELAPSE
    choice 你量错过吗？哪怕一次？
        Myth：……没有。
        [neutral] Myth：真讨厌。我从来没有量错过。
        if AU in dead
            Myth：所以那些脚印都是旧的。我连恨错了都来不及告诉她。
        else
            Myth：那我得重新恨一遍，或者重新不恨。工作量好大。
        remember myth_knows_patron
        call GROW
    choice 脚印会变形，别急着下结论。
        Myth：对，泥会缩的。我就说嘛，我哪有那么准。
        call SHRINK

part true_route
    她挑了一只最旧的信封带下去，其余的托你保管，并且点了两遍数。

part false_route
    Myth：要是找到了，我回来第一个告诉你。

part refused
    Myth：那感谢信我就先寄给鸭子。总会有人去取的。

knot DAY11_END
    “第十一日。只有一位客人，闲。给小客人量了身高，刻在抽屉里侧。”
    “她快过生日了。托人去买蜡笔，问要什么颜色，我说黄的，有多少要多少。”
    “那是全世界最好的颜色。我有资格这么说。”
    goto NEXT_DAY
