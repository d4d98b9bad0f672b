sub WAITING_FE
    if day < 9
        Ferdia侧身站着，正好挡住门口的穿堂风。他自己大概没留意。
    elif day < 21
        Ferdia的嘴唇在动。他又在数数了。
    else
        Ferdia把盾靠在墙上，两只手空着，不知道往哪儿搁。

sub WOUNDED_FE
    let turn = seen(WOUNDED_FE) % 3
    if turn == 1
        [hurt] Ferdia的肩甲底下在往外渗血。他说不碍事。再来一次这样的不碍事，他就回不来了。
    elif turn == 2
        [hurt] 他护腕底下渗出一道血，拿拇指一抹，说是锈。再重伤一次，他就回不来了。
    else
        [hurt] Ferdia靠着门框，肩膀一直没离开过，说是挡风。再伤一回重的，这扇门就得换人挡了。

sub CAUGHT_FE
    if seen(CAUGHT_FE) == 1 and FE not in avenged
        [serious] Ferdia：上回的路不对，掌柜的。我这条命不值什么，可后头兴许还有别人照着走。
    else
        [serious] Ferdia：又是岔的。我当兵那会儿，斥候错两回，就改去喂马了。

sub RETURN_FE(severe)
    if severe
        [hurt] Ferdia顺着门框坐到地上。盾只剩半面，那杆矛护在怀里，一道划痕也没有。
        if day < 21
            Ferdia：差一点就成了。可我不想死在一句瞎话上，掌柜的。这个我挑。
        else
            Ferdia：搁在上个月，我得谢谢你。可我刚想多活两天，掌柜的。
    else
        [hurt] Ferdia在门口把一颗牙吐在手心里，看了看，揣进兜里。
        Ferdia：盾是朝着你说的那边举的。东西从另一边来。
    [hurt] Ferdia：今儿晚了。改天说。

sub RETURN_AGAIN_FE
    [hurt] Ferdia站在上回站过的地方，血滴在上回的印子上。
    Ferdia：我本来想说不碍事。走了一路，没说服自己。

sub REVENGE_FE(heavy)
    if heavy
        Ferdia进来，回身把门顶上，用的是整个后背。
        Ferdia：我顶住的门，大水都推了好一阵。今天没有客人进得来。
        Ferdia：我数到三百。你想想怎么交代。一。
    else
        Ferdia把盾平放在柜台上，凹下去的那面朝着你。
        Ferdia：队里的规矩，谎报敌情的，得把这个坑拿脑袋敲平。你看是你来，还是另想个法子。

sub PARDON_FE(again)
    if again
        Ferdia：行了。我饶人是拿手，可也不是批发的。
        他出去淋了一阵雨，比上回久。
    else
        Ferdia：行了。饶别人这件事，我还算拿手。
        他出去在雨里站了一会儿，再进来时，就当是今天头一回。

sub LAST_WORDS_FE
    if day > 21
        Ferdia：等等，我还没……
    else
        Ferdia：哦，是这儿啊。劳驾，矛别沾着地。

sub MOURN_FE
    那杆矛靠在门外，立得端端正正，缎带是干的。
    if FE in murdered
        镇上都说，Ferdia一定是替谁挡了什么。他们来问你，你说是。
    elif day >= 21
        镇上都说Ferdia死得其所。只有你知道，他刚刚开始不想死。
    else
        镇上都说Ferdia死得其所。他等这句话等了九年，你听着却只觉得门口的风大了。
    if SA not in dead
        Sarah来借门板。她说量了他九年，每年都盼着是白量。

knot LENS_FE
    do item kind=lens
    if seen(LENS_FE) == 1
        往事记录：Ferdia（部分缺失）
        一扇铁门，门缝里喷着水。有人在数数：二百七十九，二百八十……
        ……此后九年，他接的全是别人不肯接的活，并且每次都很失望地活了下来。
        do background level=partial
    else
        往事记录：Ferdia
        测路人请他顶住隔水门，数到三百。数到二百八十一，他忽然非常想活，就松了手。
        镇上把他当英雄。他原谅过逃兵、小偷和卖假药的，只有那十九下，他一下也不肯饶。
        人人夸他的那份勇敢，是他给自己判的刑。
        do background level=full
        goto LENS_FE_DONE
    call LENS_GLIMPSE(false)
    goto LENS

knot LENS_FE_DONE
    主属性：宽容（提高）
    副属性：勇气（降低）
    继任培养方向：准他害怕，劝他惜命，让他放过自己。别夸他英勇，也别帮他定罪。“慎重”的魔物对他有益。
    call LENS_GLIMPSE(true)
    goto LENS

sub ASK_FE
    [neutral] 你：Ferdia，这儿有份差事。坐着，不挡在任何人前面，多半能活到很老。
    [serious] Ferdia：看着年轻人下去，自己在上头烤火。
    你：对。然后等他们回来。
    if FE in ever_misled
        Ferdia：还得跟他们说实话。这一条上，我倒是能比你强。
    他的嘴唇动起来。你听见他从二百七十几数起。

sub DECLINE_FE
    [serious] 数到二百八十一，他停住了。
    Ferdia：不成，掌柜的。这么好的日子，轮不到我。

sub SUCCESSION_FE
    [neutral] Ferdia：……二百九十九，三百。
    Ferdia：原来后头也没什么。就是些数。
    他解下肩甲。那东西落地的动静，连本金都“唔”了一声。
    新掌柜是历任里最啰嗦的。鞋带没系好的不许下，没吃早饭的不许下，说“死也值了”的，撵出去。
    大厅里挂起一块牌子：害怕了就松手，本店不笑话。
    那面盾还在顶门，不过如今是为了让门开着。
    if UN not in dead
        有件大衣隔三岔五来借矛，说去量点东西。他每回都要她打借条，好让她非得回来还。
    那一年，欠水镇的冒险者赚得比往年少，回来得比往年多。
    有人问他膝盖怎么样。他想了想，说：疼，碍事得很。说完很高兴。
