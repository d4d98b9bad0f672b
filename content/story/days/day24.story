visit SA07
    actor SA
    day 24
    order 1
    title 第一千座
    commission 请一位刨坑的行家
    description Sarah要把一口棺材从地里请出来。这活她不熟，想找犬类帮忙。
    monster 123
    reward 880

part absent
    墓园的坟停在了一个不整的数上。你发现自己替她觉得别扭。

part enter
    Sarah：九百九十九。
    她把铁锹往柜台上一横，锹刃已经磨得只剩巴掌大。
    if DA in dead
        Sarah：今早埋的是Da的那只鸟。自己飞到墓园来的，落在他那座上头，很省事。
    else
        Sarah：今早埋的是Da的那只鸟。火柴盒装的，来了六十多个人，都端着碗。
    Sarah：墓碑上得写品种。我一写，手就停不住了。
    Sarah：我跑到头一座坟那儿，把那块空碑也刻上了。Wren。
    if UN in dead
        Sarah：刻完我才回过味来，那件大衣就是她。她在底下走了九年，我在上头给她摆了九年的席。
    else
        Sarah：刻完我才想起来，人家没死透。我给一个活人立了块碑，这是要吊销执照的。
    Sarah：钟里那句话，我也弄到全文了。“听见你，就有了上。”
    [serious] Sarah：七个字。我前东家要是有她一半会说话，我也不至于。
    if steps_sa >= 4
        Sarah：我这两天老跟祂搭话。都怪你。我还琢磨，往后改行送活人，是不是也不赖。
    else
        Sarah：不过她是她，祂是祂。我跟上头那笔账，一个子儿也没少。
    [neutral] Sarah：现在就差一座，小活人。挖完，誓就满了，我就赢了。
    Sarah：可全镇没有一个要死的。连金鱼都很精神。
    她的目光落在你身上，停了一停，很有职业道德地挪开了。

part grew
    她说完，朝天花板扬了扬下巴，算是也知会了那一位。

part shrank
    她揉着右胳膊。自从你说救人的是它，她就只信这条胳膊了。

part relapsed
    她袖口上新记了一行，不是尺寸，是“尚欠解释一份”。

part topics
    topic 问她当初发誓的原话
        check information knowledge [bonus rapport]
            Sarah：“我要挖一千座坟，挖完之前，你别想听见我一个字。”
            你：挖完之前。那挖完之后呢？这是个期限，你从一开始就给自己留了门。
            Sarah：……我那是语法不好。
            call LEARN("挖完之前")
        else
            她复述了一遍。去掉脏话以后，只剩下“一千”。
    topic 问她打算什么时候吹蜡烛
        check information willpower [bonus rapport]
            她护住帽檐。你没有伸手，只是看着。
            if UN in dead
                [serious] Sarah：本来该等她出了这道门。我不记得答应过，可我的脖子记得。
            else
                [serious] Sarah：等她出了这道门。我不记得答应过，可我的脖子记得。
            Sarah：九年没低过头了。真想好好点一回。
            call LEARN("出了这道门")
        else
            Sarah：你先操心你自己那根吧，还剩三天。
            她顺手替你剪了剪灯芯。剪得很短，说这样经烧。
    topic 问你那块地还在不在
        if sunny_plot
            Sarah：在，东坡。那位会计托梦来问了两回，我说你可能要爽约。
        else
            Sarah：在。我昨天路过，往里撒了把豆角籽。你要是用，就得跟豆角商量。

part offer
    Sarah：那口空棺材得起出来，{UN in dead ? "埋早了就是埋错了" : "占着活人的名字不像话"}。我只会埋，不会刨，借我一只犬类。

part turn
    她忽然想到了什么，脸色变得很古怪。
    Sarah：等等。头一座要是起出来，就不算坟了。那我就成了九百九十八。
    Sarah：留着它，再随便埋只苍蝇，今天就能满一千。
    choice 埋苍蝇。九年了，你该赢这一回。
        Sarah：对。赢了再说。
        她满屋子找苍蝇，眼神硬得能当锹使。
        call RELAPSE
    choice 起出来。让这个誓永远差一点。
        check influence perception [bonus rapport]
            你看得出来，她说“九百九十八”的时候，嘴角是往上的。
            Sarah：那我就是输了。输给祂，一个字，九年。
            她摘下头纱，抖掉上面的土，重新戴正。
            Sarah：感谢主。妈的。感谢主。
            call PERSUADED
        else
            Sarah：起出来可以。算九百九十八个半，我不认输，算和棋。
            call WAVER
    choice 一千不一千，本来就没谁在数。
        Sarah：……也是。就我一个人，跟空气较了九年劲。
        她把铁锹扛上肩，掂了掂。就是一把锹，挺沉。
        call SHRINK

part true_route
    Sarah：那六块松木板还是好的，回头给你打个书架。别嫌弃，没人用过。

part false_route
    她哼着歌下去了。铁锹那么短，已经挡不住什么了。

part refused
    Sarah：那我用手刨。也该让我知道知道，往外是什么滋味。

visit UN07
    actor UN
    day 24
    order 2
    title 名字
    commission 向古龙查一个签名
    description 契约古龙身上贴着每一任经营者的签名。Nobody想去看看，自己的字是什么样的。
    monster 153
    reward 900

part absent
    你对着里门叫了一声“Wren”。回声很好，一直传到最底下。

part enter
    if wren_makes_shoes
        Nobody的手套上扎满了针眼。她把一双鞋放在柜台上，两只不太像一对，但都是七寸一。
    Nobody：昨天，地牢咳嗽了一声。四百道锁一齐跳开了，到现在还没有去关。
    Nobody：您嘴里含着一样东西，是没有人丢的。隔着柜台都觉得烫。
    你张开嘴。一只手套飞快地按在你嘴上，有河水和旧皮子的味道。
    [serious] Nobody：请等一下。
    Nobody：没有人，是不会对不起谁的。没有人把孩子丢下九年，没有人拿一个五岁的小家伙当了刀使。
    Nobody：您一叫，这些就都是有人干的了。
    手套慢慢松开。她退后一步，把围巾理好，两手在身前叠齐。
    choice Wren。
        帽子底下的两点光闭上了。
    choice Wren，你的咸菜盐放了两遍。
        帽子底下噗的一声，不知道是笑还是别的。
    大衣的肩膀落下来，右边比左边低。地板吱呀响了一声，承住了一个人的分量。
    [neutral] Nobody：……哎。

part grew
    她的指尖上缠着线头。这四夜她一道锁也没查，锁也都还在。

part shrank
    她站得比平时远了一步。你答应过当她没听见，她没想到你会反悔。

part relapsed
    她把钥匙抱得很紧。忙起来就好了，她照你说的忙了四夜，没有好。

part topics
    topic 问她为什么偏偏问Da
        check information willpower [bonus rapport]
            Nobody：满屋子的人，问谁，谁都会说好。大个子会，小修女会，那三个会抢着说。
            [serious] Nobody：只有他还小，还会说真话。专挑了他，还专挑了他最怕的那句。
            Nobody：本来以为他也会忘的。忘了他是地牢生的。这是测错得最厉害的一回。
            call LEARN("以为他也会忘")
        else
            Nobody：这一笔，{DA in dead ? "本来想当面跟他对的" : "想当面跟他对"}。
            她把围巾往上拉了拉。你没有再问。
    topic 问她现在算什么
        check information knowledge [bonus rapport]
            你对着契约查了查。有名字，没有脸；有卷宗，没有户口。债一清，她就不再是抵押品。
            Nobody：也就是说，再过三夜，可以出门，也可以再签一回字。
            Nobody：只是随口一提。那张柜台的高度，其实是很合适的。
            call LEARN("再签一回字")
        else
            你翻遍契约，最接近的类别是“存货”。她说比失物强。
    topic 问她怎么还不说“我”
        Nobody：那个字很久不用了，想留到一句要紧的话里。
        Nobody：练过几回。对着第三百道锁练的，它都听腻了。

part offer
    Nobody：龙类那里存着旧签名。想去看一眼，免得到时候连自己的名字都写不像。

part turn
    她捡起钥匙，望着里门。四百道锁全开着，风从最底下一路吹上来。
    Nobody：全锁回去，要三天三夜，正好错过您的最后一晚。
    Nobody：不锁的话，这三天，就得去见人了。一个一个地见。
    choice 让它们开着。先去见欠得最多的那个。
        if DA in dead
            Nobody：那个已经见不着了。那就去他的墙角坐一坐，把那碗汤喝了。
        else
            Nobody：那个一听见钥匙响就躲，角还露在外面。
            Nobody：好。去喝他一碗汤。欠了三千多碗，得从今天喝起。
        她把钥匙挂在了你的墙上，只留下左胸口袋里那一把。
        remember wren_went_calling
        call GROW
    choice 先锁门吧，出了事谁也担不起。
        Nobody：是。有名字的人，更得负责。
        她几乎是逃下去的。
        call RELAPSE
    choice 他们都快放下了，别再去搅动。
        check influence knowledge [bonus rapport]
            Nobody：有道理。远远看一眼就够了。一眼也可以省。
            call SHRINK
        else
            Nobody：您这话，跟利息一个口气。

part true_route
    她下楼时踩空了一级。有了分量以后，台阶都得重新学。

part false_route
    Nobody：掌柜的，从今天起，您骗的可就是一个人了。

part refused
    Nobody：不看也罢。反正一向写得很难看。

knot DAY24_END
    “第二十四日。怎么算都差一点。没跟他们说。”
    “小客人今天问利息，签字要不要年满多少岁。她以为我在里屋没听见。”
    “把笔藏到了柜台最高的地方。板凳没舍得收，收了她就看不见我了。”
    goto NEXT_DAY
