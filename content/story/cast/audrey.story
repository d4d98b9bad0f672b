sub WAITING_AU
    if day < 12
        Audrey看了一眼怀表，把你发呆的时长记进了账里。
    elif day < 22
        Audrey一页一页地翻账册，锁链跟着轻轻地响。
    else
        Audrey的拇指搭在伞扣上，推开一点，又按回去。

sub WOUNDED_AU
    let turn = seen(WOUNDED_AU) % 3
    if turn == 1
        [hurt] Audrey吊着一条胳膊，镜片裂了一边。她算过了，再受一次重伤，生还率是零，不带小数。
    elif turn == 2
        [hurt] Audrey改用左手记账，字歪得她自己都不予采信。再受一次重伤，这本账就得别人来结了。
    else
        [hurt] 她按着肋下，隔一会儿看一眼怀表，数自己的呼吸。再重伤一次，她的卷宗就得由别人签了。

sub CAUGHT_AU
    if seen(CAUGHT_AU) == 1 and AU not in avenged
        [serious] Audrey：上次的路线与实物不符。我想把它归为口误，试了三种算法，都归不进去。
    else
        [serious] Audrey：又一次不实陈述。恭喜，经营方，你的样本量够了。

sub RETURN_AU(severe)
    if severe
        [hurt] Audrey用账册的锁链勒着自己的腿，一寸一寸挪进来。辫子散了。
        if AU in avenged or seen(CAUGHT_AU) > 0
            Audrey：你有前科。我把它当作异常值剔除了。没有依据，我就是想剔除。
        else
            Audrey：我把你说谎的概率设成了零。没有依据。我就是想设成零。
    else
        [hurt] Audrey站在门口，把一张沾着血的表格按在门板上填。
        Audrey：事故原因一栏，有“天灾”“自误”和“第三方”。第三方的名字怎么写？
    [hurt] 她撕下回执，放在门槛上，用一块石头压好。

sub RETURN_AGAIN_AU
    [hurt] Audrey从包里取出一张事故表。除了日期，别的栏都是事先填好的。
    Audrey：我填的时候，还觉得自己很刻薄。

sub REVENGE_AU(heavy)
    if heavy
        Audrey把一份保单放在你面前。被保人是你，受益人是她，今天生效，今天到期。
        Audrey：我从不买会亏的保险。
        她握着伞的中段。你头一次注意到，伞尖是磨过的。
    else
        Audrey带来四十七张封条，已经贴到了第三张。
        Audrey：医药费、误工费、眼镜折旧。另有一项“本以为你不会”，我还没想好怎么计价。

sub PARDON_AU(again)
    if again
        Audrey：再次和解。你的费率上浮了。
        她到门外站到下一个整点，一秒也没有提前。
    else
        Audrey：本案和解。和解不等于销档。
        她到门外把辫子重新编了一遍，踩着整点再次进来。

sub LAST_WORDS_AU
    Audrey：百分之零点……原来是会发生的。

sub MOURN_AU
    if AU in murdered
        地板把Audrey的账册吐了出来，锁得好好的。里面有一笔没结的账，它咽不下去。
        保险行会派人来取，问她是几点走的。你说，没留意。
    else
        保险行会派人来取Audrey的账册，发现锁链的钥匙被她咽了。
    那份九年未结的卷宗，于是谁也结不了。来人说，她做事一向留后手。
    if MY not in dead and myth_knows_patron
        门外的台阶上多了一封感谢信，改过很多遍。收信人一栏，“基金会”被划掉了。

knot LENS_AU
    do item kind=lens
    if seen(LENS_AU) == 1
        往事记录：Audrey（部分缺失）
        一张死亡证明，只差一个签名。桌子对面坐着个孩子，脚够不着地……
        ……她每月的薪水，有四成去向不明。
        do background level=partial
    else
        往事记录：Audrey
        十九岁，她经手的第一桩理赔。没有遗体，生还率算出来是百分之零点三，不是零，她就没有签。孤儿因此一个子儿也没拿到。
        她认定那是自己一生唯一一次感情用事，从此不算清楚绝不迈步。她算得越清楚，能去的地方就越少。
        伞是大水前一天买的。那天她预报的降水概率是百分之二。
        do background level=full
        goto LENS_AU_DONE
    call LENS_GLIMPSE(false)
    goto LENS

knot LENS_AU_DONE
    主属性：勇气（提高）
    副属性：理智（降低）
    继任培养方向：怂恿她在算清楚之前行动。别劝她稳妥，也别陪她验算。“激进”的魔物对她有益。
    call LENS_GLIMPSE(true)
    goto LENS

sub ASK_AU
    [neutral] 你：Audrey，我有一项很差的投资想介绍给你。
    Audrey：资产会吃人，客户会死，前两任经营者一个被吞，一个正急着脱手。
    if AU in ever_misled
        Audrey：且卖方有不实陈述的记录。
    [serious] Audrey：任何一种算法，结论都是不。
    你：我没请你算。

sub DECLINE_AU
    [serious] Audrey：可我已经算完了。我总是已经算完了。
    Audrey：不予受理。……对不起，经营方。

sub SUCCESSION_AU
    [neutral] 她摘下眼镜，折好，放进口袋。
    Audrey：现在我看不清条款了。签哪儿？
    签完字，她站在大厅正中，砰的一声撑开了伞。九年的灰落了你们一头。
    你：屋里打伞不吉利。
    Audrey：据统计是的。
    新主人给每个下去的人立一份卷宗，回来才许结案。没回来的，就一直开着，她亲自提着灯去找。
    地牢从此再没能消化掉任何一个人。本金抱怨过一次，被要求提交书面材料。
    if UN not in dead
        最旧的那份卷宗是当事人自己来结的。结案事由一栏，Audrey写了两个字：生还。
    那把伞一直撑在柜台上方。那块天花板从来不漏，她说，万一呢。
