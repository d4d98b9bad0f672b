sub WAITING_DW
    if day < 10
        高先生站得笔直，只有腰部在打哈欠。
    elif day < 22
        大衣里传出很轻的“你先请”“不，你先请”。
    else
        三顶头盔各朝一个方向，正在就某件事表决。

sub WOUNDED_DW
    let turn = seen(WOUNDED_DW) % 3
    if turn == 1
        [hurt] 高先生今天是歪的，三层各缠着各的绷带。再塌一次，就摞不起来了。
    elif turn == 2
        [hurt] 大衣里不时传出一声“嘶”，三个音高各不一样。再重伤一回，高先生就要少一截了。
    else
        [hurt] 膝盖那顶头盔底下露出一圈纱布，上面两位说话都放轻了。再重伤一次，这一摞就散了。

sub CAUGHT_DW
    if seen(CAUGHT_DW) == 1 and DW not in avenged
        [serious] Clot：上回那条路呀，我们不是怪你，谁还没个嘴滑的时候……
        Lach：白走一千二百尺。
        Atros：记下了。
    else
        [serious] Lach：误差总朝着对你方便的那一边。这在我们行里不叫误差。

sub RETURN_DW(severe)
    if severe
        [hurt] 大衣是被拖回来的。Atros和Lach一人拽一只袖子，Clot躺在里面。
        Clot：没事，没事，我就是头一回看见天花板，怪好看的……
        Atros：闭嘴。别睡。
    else
        [hurt] 高先生回来了，顺序是乱的，最上面是一双脚。
        Lach：你说前面是平路。我们从十四级台阶上分三批到达。
    [hurt] 临走，一把剪刀从大衣里伸出来，在你的门框上刻了一道。

sub RETURN_AGAIN_DW
    [hurt] 门框上又响起剪刀刻木头的声音。
    Lach：点够多了，可以连成直线了，老板。我们看得出它通向哪儿。

sub REVENGE_DW(heavy)
    if heavy
        一个绳圈落下来，不松不紧，正好是你的领围。另一头已经搭过了房梁。
        Clot：这回用的是顶好的麻，我一根一根挑的。
        Lach：长度量了三遍，一寸不短。
        Atros：我不剪。
    else
        你一低头，发现两只手腕已经被拴在柜台上，打的是个很漂亮的结。
        if day < 22
            Clot：我们家的人从来不跟自家人发火，所以攒下了不少。
        else
            Clot：我们这几天吵顺了嘴，正愁没有外人可以练。
        Atros：都给你。

sub PARDON_DW(again)
    if again
        绳子是解开的，没有剪。他们把它盘好，带走了。
        Lach：留着，看样子还用得上。我们出去重新摞一下。
    else
        咔嚓一声，绳子断了。
        Lach：绳子钱另算。我们出去重新摞一下，你就当没见过。

sub LAST_WORDS_DW
    Clot：哎，脚底下怎么……
    没有人报出深度，也没有人把这句话说完。

sub MOURN_DW
    if DW in murdered
        打烊时，你在柜台前扫出三顶头盔。它们一顶套着一顶，你怎么也分不开。
    else
        三顶头盔被送到了柜台上，一顶套着一顶。
        据说到最后，三个人都在把另外两个往上托，所以谁也没上来。
    if AU not in dead
        Audrey来办手续。保单上只有一位高先生，她看了很久，填了三份。
    elif SA not in dead
        Sarah挖了一个很长的坑，想了想，又改成并排的三个。

knot LENS_DW
    do item kind=lens
    if seen(LENS_DW) == 1
        往事记录：Clot·Lach·Atros（部分缺失）
        镜片里挤着三份往事，每一份都背对着另外两份。当中是同一根绳子……
        ……他们从前是全镇最能吵的一家。大水之后，忽然相敬如宾。
        do background level=partial
    else
        往事记录：Clot·Lach·Atros
        测路人下去时系的是他们家的绳子。Clot掺了次麻，Lach量短了三尺，Atros在绳子绷死的时候剪了它。
        三个人都以为只有自己有罪，于是对另外两个百依百顺。他们钻进同一件大衣，因为这样谁也看不见谁的脸。
        铺子快被这份客气拖垮了：九年来，没有人指出过任何一笔错账。
        do background level=full
        goto LENS_DW_DONE
    call LENS_GLIMPSE(false)
    goto LENS

knot LENS_DW_DONE
    主属性：理智（提高）
    副属性：宽容（降低）
    继任培养方向：让他们对账、较真、当面指错。别打圆场，也别拿运气糊弄。“保守”的魔物对他们有益。
    call LENS_GLIMPSE(true)
    goto LENS

sub ASK_DW
    [neutral] 你：这张柜台够长，坐得下三个人。并排。
    Clot：并排？那岂不是一扭头就看见脸了？天天看？
    Lach：进货、记账、指路，每天至少有四十件事可以意见不合。
    if DW in ever_misled
        Atros：比如，骗不骗人。
    [serious] 他们背过身去，围成很小的一圈。

sub DECLINE_DW
    [serious] Clot：我听他们俩的。
    Lach：我听她们俩的。
    Atros：……那就，不。

sub SUCCESSION_DW
    [neutral] 圈子里先是嘀咕，然后是嚷嚷，然后飞出来一顶头盔。
    Lach：二比一，通过。反对的那位要求不公开姓名。
    Clot：我就是觉得这儿潮！
    Atros：签。
    他们把柜台锯矮了两尺。锯多少，吵了三天。
    从此每个下地牢的人腰上都系一根绳。Clot搓，Lach量，Atros守着绞盘，三个人互相验，谁也不信谁。
    那是方圆三百里最叫人放心的绳子。
    if UN not in dead
        头一根是Wren试的。她下到底，扯了三下，又好端端地被拉了上来，说：这回长了点。
    那件大衣挂在门后。偶尔税吏上门，高先生还会出来见一见客。
