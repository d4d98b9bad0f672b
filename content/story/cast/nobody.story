sub WAITING_UN
    if day < 9
        帽檐底下的两点光很有耐心地亮着。
    elif day < 20
        Nobody顺手把你的墨水瓶挪了一寸。那个位置确实更顺手。
    else
        Nobody的手套搁在柜台上，钥匙难得没有响。

sub WOUNDED_UN
    let turn = seen(WOUNDED_UN) % 3
    if turn == 1
        [hurt] 大衣破了个大洞，透过去能看见后面的墙。两点光暗得很，再撕一次就要散了。
    elif turn == 2
        [hurt] 大衣的破口用别针别着，一共十一根。钥匙响得很轻。再撕一次，就要散了。
    else
        [hurt] 帽檐底下的两点光，隔一会儿才亮一下。再撕开一回，就只剩一件衣服了。

sub CAUGHT_UN
    if seen(CAUGHT_UN) == 1 and UN not in avenged
        [serious] Nobody：上次那条路，您指的时候，眼睛先看了钱箱。没有人注意到了。
    else
        [serious] Nobody：又指岔了。请放心，没有人失望。

sub RETURN_UN(severe)
    if severe
        [hurt] 先回来的是帽子，然后是一只手套，拖着其余的部分。
        Nobody：本来就不剩多少了。您这一下，又少了一个星期三。
    else
        [hurt] Nobody抱着自己的左袖子，袖子已经不连在肩上了。
        Nobody：请问有针线吗？不要紧的，没有人疼。没有人很疼。
    [hurt] 钥匙声一路响下去，比平时慢得多。

sub RETURN_AGAIN_UN
    [hurt] 大衣上的补丁又裂开了，线头拖在地上，一路从里门拖到柜台。
    Nobody：不用起来。针线在哪个抽屉，没有人知道。

sub REVENGE_UN(heavy)
    if heavy
        蜡烛全灭了。大衣在你面前解开扣子，里面是很深很深的空。
        Nobody：站在这张柜台后面，只有一件事不可以做。
        Nobody：请进来看看吧。您迟早要住的，先认认门。
    else
        咔哒。钱箱锁上了。咔哒，抽屉。咔哒，你的嘴也有点张不开。
        Nobody：本店因指路不实，暂停营业。给您添麻烦了。这是故意的。

sub PARDON_UN(again)
    if again
        Nobody：没有人又原谅您了。没有人快要数不清了。
        大衣退回里门。这一回，门关得有点响。
    else
        Nobody：好的。没有人原谅您了。
        你琢磨了一下，认为这是好消息。大衣退回里门，从头再来。

sub LAST_WORDS_UN
    if day > 20
        Nobody：才刚想起来啊。
    else
        Nobody：啊，想起来了，凳子是给……

sub MOURN_UN
    if UN in murdered
        地板没有收那件大衣，它已经吃过一回了。你提起来抖了抖，这回是真的没有人了。
    else
        里门边上堆着一件大衣，帽子扣在上面。你提起来抖了抖，这回是真的没有人了。
    你把它叠好，放进柜台底下的失物箱。
    if DA not in dead
        Da在门外蹲了一宿。天亮时，台阶上放着一碗汤，一口也没有动。
    那一夜，地牢里没有钥匙响。你才知道自己一直是听着它睡着的。

knot LENS_UN
    do item kind=lens
    if seen(LENS_UN) == 1
        往事记录：Nobody（部分缺失）
        镜片里几乎全是牙印。剩下的一点边角上，有一张柜台，是从里面看出去的……
        ……有件要紧的事，是关于一个很矮的……
        do background level=partial
    else
        往事记录：Nobody
        这座地牢的上一任经营者，被吞了九年，没消化完。名字没了，脸没了，剩下一套待客的礼数，和一句“千万要把门看好”。
        要看好门，是怕某个孩子跑进来。孩子是谁，被地牢吃掉了，只剩下看门。于是每夜二十七把钥匙，四百道锁，一遍又一遍。
        只要停下来，就会觉得心口有个地方漏风。那个地方原来是放人的。
        do background level=full
        goto LENS_UN_DONE
    call LENS_GLIMPSE(false)
    goto LENS

knot LENS_UN_DONE
    主属性：仁爱（提高）
    副属性：勤勉（降低）
    继任培养方向：让这位客人放下巡夜，去惦记一个具体的人。别夸尽职，也别劝看开。“邪异”的魔物对此有益。
    call LENS_GLIMPSE(true)
    goto LENS

sub ASK_UN
    [neutral] 你：Wren，你的账我替你结清了。柜台还你，要不要？
    Nobody：签字得有名字，有了名字就得有脸，有了脸，那二十七天就全要回来。
    [serious] Nobody：大家会想起来我是怎么走的。我也得重新疼一遍。
    if UN in ever_misled
        Nobody：还得替你收拾那几条指错的路。
    手套悬在笔的上方。

sub DECLINE_UN
    [serious] 远处有一把锁响了一声。手套缩了回去。
    Nobody：底下还有门没查。实在抱歉，没有人……没有人能接。

sub SUCCESSION_UN
    [neutral] 四个字母，她写得很慢。写到最后一个，手套里有了指节的形状。
    粗重的声音：吐？
    Nobody：吐。
    地牢打了一个九年长的嗝。那天夜里，全镇的人同时从床上坐起来，多出了二十七天。
    他们想起自己曾经排着队走进这间大厅，想起柜台后面那个头发总也不干的女人说过什么。
    原来早就说过了。原来每个人都被好好地谢过。
    if MY in dead
        她把小板凳搬到柜台里面，挨着自己放好。她记起了全部，包括该坐在上面的人。她说，疼也比空着强。
    else
        Myth什么也没说，一头撞进那件大衣里。这一次，里面有人接着。
    脸要慢慢长，她说不急，帽子先戴着。那串钥匙挂上了墙，从此哪道门也不锁。
    Nobody：欢迎光临。我在。
