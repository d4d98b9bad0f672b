sub WAITING_MY
    if day < 8
        Myth在柜台前挪了半步，好让两只脚都踩在同一块砖里。
    elif day < 19
        Myth咬着笔杆等你。背上的图筒滑下来，又被她耸了回去。
    else
        Myth拿拇指蹭着指节上的一点黄颜色，没有真想蹭掉。

sub WOUNDED_MY
    let turn = seen(WOUNDED_MY) % 3
    if turn == 1
        [hurt] Myth把一只图筒当拐杖拄着，每一步都比平时短三寸。她再受不起一次重伤了。
    elif turn == 2
        [hurt] Myth换脚站的时候，先用图筒量了量地。这条腿再伤一回，就走不回来了。
    else
        [hurt] 她的绷带上用尺子画了刻度，血渗到第几格，她都记着。再重伤一次，格子就不够了。

sub CAUGHT_MY
    if seen(CAUGHT_MY) == 1 and MY not in avenged
        [serious] Myth：上回那条路，尽头的东西不对。我把自己的步子验算了十一遍，才敢想到是你。
    else
        [serious] Myth：我新添了一种图例，虚线，表示“柜台说的”。先告诉你一声。

sub RETURN_MY(severe)
    if severe
        [hurt] Myth是顺着墙根爬回来的，身后拖着一道红线，画得很直。
        Myth：四百零六步。我没有数错。我一直盼着是我数错了。
    else
        [hurt] Myth站在门外，兜帽撕开了，一只手捂着胳膊。
        Myth：我照你说的画的，用的是墨水。墨水擦不掉的。
    [hurt] 她把那张图从门缝底下塞进来。你指的那条路上打了一个很小的叉。

sub RETURN_AGAIN_MY
    [hurt] Myth没有进来。她借着门口的灯，自己给自己缠绷带，已经缠得很熟练了。
    Myth：同一个错一犯再犯，就不能叫勘误了。那叫体例。

sub REVENGE_MY(heavy)
    if heavy
        Myth扣着面具进来，把一整筒图纸倒在柜台上，划着了火柴。
        Myth：这是你指过的每一条路，浸了灯油。柜台是木头的，我量过。
        Myth：画错一条路会怎么样，我比谁都清楚。你怎么能是故意的？
    else
        Myth抱来一摞传单，标题是《本店勘误表》，墨还没干。
        Myth：印了两百份，镇上一共一百九十户。给我一个不去贴的理由。

sub PARDON_MY(again)
    if again
        Myth：页边写不下了。再有下回，我得给你另起一页。
        她出去了。这回在门外数到三十，才重新进来。
    else
        Myth：……这一条，我改成“存疑”。没有删，只是存疑。
        她退出门去，数了十下，重新敲门。

sub LAST_WORDS_MY
    Myth：咦，这里的地板，图上没有……

sub MOURN_MY
    if MY in murdered
        夜里，地板把一只图筒吐了出来。它不吃图，它只照着长。
        图上最后画的是这间大厅。柜台后面有个小人，标着“可以问路”。
    else
        夜里，一只图筒从里门滚出来，停在小板凳脚边。
        图画到一半。最后一笔很长，一直滑出了纸边。
    if AU not in dead
        Audrey来了，没有进门。她手里捏着一只写好的信封，在雨里站到字迹化开。
    if UN not in dead
        那件空大衣在板凳旁边站到天亮，一把锁也没有去试。

knot LENS_MY
    do item kind=lens
    if seen(LENS_MY) == 1
        往事记录：Myth（部分缺失）
        一张饭桌，一张摊开的地图，一个够不着桌面的孩子。她手里攥着一截黄色的……
        ……第二天起，她再没有画过一条别人没画过的线。
        do background level=partial
    else
        往事记录：Myth
        大水那天下午，十岁的她在母亲的地图上添了一扇黄色的门。夜里母亲带着那张图下了地牢。
        她从此把行会的标准图当经书背，遇事先问兆头。只要每条线都是别人的，就再不会有人死在她的线上。
        她的眼力其实是全行会最好的。这让她非常痛苦。
        do background level=full
        goto LENS_MY_DONE
    call LENS_GLIMPSE(false)
    goto LENS

knot LENS_MY_DONE
    主属性：坚定（提高）
    副属性：虔诚（降低）
    继任培养方向：让她相信自己量出来的东西，少信标准图和兆头。别替她拿主意。“狂妄”的魔物对她有益。
    call LENS_GLIMPSE(true)
    goto LENS

sub ASK_MY
    [neutral] 你把笔转了个方向，笔杆上那圈牙印朝着她。
    你：Myth，这座地牢照着地图长。它该有一个会画图的主人。
    [serious] Myth：每天都会有人问我往哪边走。我说了，他们就真的会去。
    if MY in ever_misled
        Myth：指错是什么下场，你让我亲自走过一遍。
    她低头看着那只小板凳。

sub DECLINE_MY
    [serious] Myth：我……得先查一查标准图上有没有这种先例。
    Myth：勘误：不用查了。我不敢。对不起，我不行。

sub SUCCESSION_MY
    [neutral] 她用脚把板凳拨到一边。柜台如今只到她的胸口。
    契约末尾有两个歪歪扭扭的字母，等了九年。她在后面添上另外两个。
    Myth：Myth。没有勘误。
    新主人上任的头一件事，是趴在地上画了一整夜，用掉了十一支黄蜡笔。
    地牢老老实实照着长。从此每一条死路的尽头都有一扇门，把手全是歪的。
    制图行会来函，指出这些门不符合标准图。她回函说，请标准图尽快改正。
    if UN in dead
        最底下那扇门旁边，她钉了一个衣帽钩，挂着一顶宽檐帽。图例里管那儿叫“Wren”。
    else
        每天打烊，有件大衣坐在柜台边替她削笔，嫌她熬夜，嫌她咬笔杆。
        Myth：妈，我十九了。
        Nobody：十一。有几年我没数着，不算。
