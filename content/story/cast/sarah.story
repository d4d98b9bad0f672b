sub WAITING_SA
    if day < 10
        Sarah拄着铁锹，眯起一只眼，估量你的肩宽。
    elif day < 21
        Sarah在刮锹上的泥。帽檐上那截蜡烛跟着一晃一晃。
    else
        Sarah哼着一支调子，哼到一半发现是圣咏，啧了一声，接着哼。

sub WOUNDED_SA
    let turn = seen(WOUNDED_SA) % 3
    if turn == 1
        [hurt] Sarah的头纱红了半边。她说已经给自己挑好了地方，再挨一下重的就用得上。
    elif turn == 2
        [hurt] Sarah拄锹的那只手缠着布，锹把上有血印。她说再伤一回重的，就不用麻烦别人量了。
    else
        [hurt] 她把皮尺绕在自己腰上量了一道，记在袖口。再挨一下重的，这个尺寸就用得上了。

sub CAUGHT_SA
    if seen(CAUGHT_SA) == 1 and SA not in avenged
        [serious] Sarah：小活人，上回指的什么路？我把你那块地从向阳坡挪到茅房后头了。
    else
        [serious] Sarah：又骗我。你跟我前东家越来越像了，祂至少还懂得不出声。

sub RETURN_SA(severe)
    if severe
        [hurt] Sarah挂在自己的铁锹上，像一件晾坏了的衣服。
        if steps_sa < 4
            Sarah：我躺在底下，差一点就祷告了。差一点。为这个我也饶不了你。
        else
            Sarah：我躺在底下祷告来着。念的什么你别问，里头有你。
    else
        [hurt] Sarah一瘸一拐地进来，借你的蜡烛照了照自己的伤。
        Sarah：死不了，我是内行。可我上一回听见什么就信什么，也是这么个下场。
    [hurt] 她掏出皮尺，隔着柜台把你重新量了一遍。这回没有开玩笑。

sub RETURN_AGAIN_SA
    [hurt] Sarah把一块墓碑卸在你门口，扶着它喘了半天。
    Sarah：字先不刻。我怕我现在刻的，家属看了不好受。

sub REVENGE_SA(heavy)
    if heavy
        Sarah拖进来一口棺材，掀开盖，里面连枕头都放好了。
        Sarah：我干这行九年，一向是等客人自己咽气。
        Sarah：今天想试试上门服务。是你自己躺，还是我帮你？
    else
        一锹坟土扣在柜台上，里面有条蚯蚓，也很生气。
        Sarah：这是从你那块地里挖的头一锹。往后我每天挖一锹，除非你让我改主意。

sub PARDON_SA(again)
    if again
        Sarah：经上说要饶七十个七次。我离职了，你别指望这个数。
        她把东西拖出去，就搁在门边，没有拿远。
    else
        Sarah：赦免你了。我没这个资格，不过有资格的那位也不来。
        她把带来的东西收拾出去，在门垫上蹭干净了鞋。

sub LAST_WORDS_SA
    Sarah：这坑挖得……边都不齐。

sub MOURN_SA
    镇上没有第二个掘墓人。大家去了墓园才发现，她早给自己挖好了，就在那座空坟旁边。
    if SA in murdered
        没有东西可以放进去。空的她也埋，她说过的。
    if FE not in dead
        土是Ferdia填的，用的是盾。他说这不对，排队也该是他在前头。
    那截蜡烛不知怎么到了你的柜台上。你没有吹，它也没有灭。

knot LENS_SA
    do item kind=lens
    if seen(LENS_SA) == 1
        往事记录：Sarah（部分缺失）
        钟楼，暴雨，一个年轻修女攥着钟绳在祷告。她忽然抬起头，像是听见了……
        ……她把念珠留在祭坛上，顺手拿走了园丁的铁锹。
        do background level=partial
    else
        往事记录：Sarah
        归钟一响，就表示人都回来了。那一夜她求一个指示，清清楚楚听见一声“敲”。她敲了，搜救的人便收了工。
        她发誓挖满一千座坟，此生不再祷告。她把这个誓守得像铁一样，因为一松劲，她就会发现自己还在信。
        帽檐上的蜡烛是从祭坛上带出来的。九年，她没让它灭过。
        do background level=full
        goto LENS_SA_DONE
    call LENS_GLIMPSE(false)
    goto LENS

knot LENS_SA_DONE
    主属性：虔诚（提高）
    副属性：坚定（降低）
    继任培养方向：给她的信留一条缝，让她松开那个誓。别陪她骂神，也别夸她有毅力。“混乱”的魔物对她有益。
    call LENS_GLIMPSE(true)
    goto LENS

sub ASK_SA
    [neutral] 你：Sarah，你送了九年下去就不上来的人。想不想换一批会上来的？
    [serious] Sarah：指一条路，看着人走进黑地里，然后什么也做不了，干等着。
    Sarah：小活人，你知道这叫什么吗？这叫祷告。
    if SA in ever_misled
        Sarah：何况你还示范过，上头说的话未必靠得住。
    她仰起脸，对着天花板听了一会儿。

sub DECLINE_SA
    [serious] Sarah：没动静。
    Sarah：算啦。死人不用我等，我还是回去挖我的坑。

sub SUCCESSION_SA
    [neutral] 你：祂说什么？
    Sarah：什么也没说。老样子。我看这就是同意了。
    她把铁锹往门边一插，签了字，顺手在名字后面画了个很久没画的记号。
    那口钟被请了上来，吊在大厅正中。每天黄昏，不管人回没回齐，她都敲。
    有人说这不合规矩，归钟该等人到齐了再敲。
    Sarah：到齐了还敲它干什么？就是敲给没回来的人听的。
    迷路的冒险者都说，在最黑的那几层，只要站着别慌，总能等到一声，告诉你哪边是上。
    if UN not in dead
        Wren有时来帮着拉钟绳。她总是早拉一点点，两个人都不说破。
    门边的铁锹生了锈。第二年春天，锹把上发了芽。
