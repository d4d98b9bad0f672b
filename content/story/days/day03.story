visit SA01
    actor SA
    day 3
    order 1
    title 量身
    commission 追回一块棺材板
    description 一只墓园幼犬刨开了一座坟，叼走半块棺材板。Sarah想在有人看见之前把它钉回去。
    monster 121
    reward 200

part enter
    一条皮尺从柜台对面飞过来，搭上你的左肩，又搭上你的右肩。
    Sarah：别动。一尺四。好，很省料。
    来人戴着修女的高头纱，帽檐上粘着一截点着的蜡烛，手里那把铁锹举得像主教的权杖。
    Sarah：Sarah，管墓园的。听说今晚收头一期？我先来量量，免得到时候手忙脚乱。
    你：据说被吞的人不留尸首。
    Sarah：空的我也埋，小活人。我入行埋的头一口就是空的。
    Sarah：九年前发大水。有个测路人，就是替大伙儿探地牢、画地图的，下到你这底下开了闸。
    Sarah：整条河灌了进去。镇子保住了，人没上来。
    choice 那给我留块向阳的。
        remember sunny_plot
        Sarah：有眼光。东坡，挨着一位生前很安静的会计。
    choice 愿神保佑我用不上。
        Sarah：别跟我提前东家。我在祂那儿干了十二年，离职的时候连句话都没有。
    她把你的尺寸记在袖口上。那只袖口已经记满了，有些划掉了，有些还活着。

part topics
    topic 问那口空棺材
        check information willpower [bonus rapport]
            她讲了两个关于棺材的笑话。你一个也没笑。
            [serious] Sarah：那位测路人，我给她挑了最好的地，最好的石头。
            Sarah：碑上没有字。全镇凑在一起想了三天，没人想得起她叫什么。
            call LEARN("测路人")
        else
            Sarah：松木的，六块板，很轻。抬棺的都说那是他们干过最好的活。
    topic 看她帽檐上的蜡烛
        check information knowledge [bonus rapport]
            蜡是新的，一层接一层续上去。你认得最底下那圈红，那是祭坛上的长明烛。
            Sarah：顺手拿的。夜里干活要照亮，没别的意思。
            call LEARN("长明烛")
        else
            你好心想替她吹了省点蜡。铁锹停在离你鼻尖一寸的地方。
            [serious] Sarah：向阳的地可不多了。
    topic 问她一共挖过多少
        Sarah：九百八十一。我发过誓，挖满一千。
        你：镇上死了这么多人？
        Sarah：哪儿能呢。猫，狗，金鱼，还有一位太太的婚姻。来者不拒。

part offer
    Sarah：你家的狗崽子把那座空坟刨了，叼走半块板。犬类都爱往一处藏东西，指给我一只就行。

part turn
    镇上的修道院远远地打起了晚课的梆子。她的右手自己抬到额前，被左手一把按住。
    [serious] Sarah：老毛病。九年了，一到这个点就犯。
    choice 九年都按住了，你真有毅力。
        Sarah：那当然。我这人没别的，说不干就不干。
        她把右手塞进腰带里，勒紧了一扣。
        call RELAPSE
    choice 今晚我要交账，替我画一个吧。
        check influence willpower [bonus rapport]
            [neutral] Sarah：……这算代客办理，不算我的。
            她画得飞快，像赶苍蝇。画完以后，肩膀却低下来一寸。
            call PERSUADED
        else
            Sarah：想得美。
            右手还是挣出来画了半个。她说剩下半个先欠着。
            call WAVER
    choice 画了也没人看，省省力气。
        Sarah：可不是。上头要是有人，也早搬走了。
        她笑得很响，烛火矮了一截。
        call SHRINK

part true_route
    她从兜里掏出一根来历不便细问的骨头，嘬着嘴走进了里门。

part false_route
    Sarah：那边？我怎么没听见狗叫。行吧，你是掌柜。

part refused
    Sarah：那就让它敞着吧，反正里头那位也不怕着凉。

visit UN01
    actor UN
    day 3
    order 2
    title 走错的门
    commission 一滴发条油
    description 第二百一十道锁有些发涩。这位客人想向构造类魔物借一滴油。
    monster 141
    reward 200

part enter
    你一直盯着大门，所以钥匙声从背后响起来的时候，你撞翻了墨水。
    里门开了。从地牢那一侧，走上来一顶宽檐帽和一件长大衣。帽子和领子之间，只有两点光。
    ？？？：欢迎光临，请问您找哪一类……
    它停住了，看看你，看看柜台，然后绕到外面去站好。
    ？？？：抱歉，站错边了。
    你：你是谁？
    Nobody：没有人。登记的话，写Nobody就可以。
    Nobody：没有人住在下面，每夜把四百道锁查一遍。没有人听说来了新掌柜，想上来看看。
    你琢磨了一会儿才明白，“没有人”是它的自称。这几句话，句句都是肯定句。
    一只空手套扶起墨水瓶，从柜台底下你不知道的地方抽出一块抹布。

part topics
    topic 数一数它的钥匙
        check information perception [bonus rapport]
            一共二十七把钥匙，二十六把磨得锃亮，剩下一把满是锈。
            Nobody：那一把哪道锁也不开。每道锁还是要拿它试一下，不然不公平。
            call LEARN("二十七把钥匙")
        else
            你数了三遍，得到三个数。钥匙们似乎在换位置，为了让每一把都被数到。
    topic 往领口里看
        check information willpower [bonus rapport]
            里面很深，有风，风里有河水的气味。你忍住了没有眨眼。
            Nobody：衬里一直是潮的，晾了九年也不干。您是头一位看完还站着的。
            call LEARN("河水的气味")
        else
            你看了一眼。再有知觉时，你躺在地上，头底下垫着叠好的围巾。
    topic 问它今晚交账有什么讲究
        Nobody：硬币按大小排好，本金数得慢。利息说话的时候不要搭腔，搭腔它会长。
        Nobody：交完以后地形要变，魔物都会退回仓库，明早记得重新摆。
        你：你怎么知道？
        Nobody：是啊。怎么知道的呢。

part offer
    Nobody：想麻烦您指一位构造类。有道锁发涩，得借一滴油。路是认得的，可是不经柜台，不合规矩。

part turn
    它转身时，衣摆碰歪了那只小板凳。
    它蹲下去把板凳摆正，手套却没有拿开，停在凳面上方四尺来高的空气里，轻轻摸了两下。
    [serious] Nobody：……这里原来是不是有个什么？不行，要误了。还有一百九十道锁。
    choice 快去吧，差事要紧。
        Nobody：是。差事要紧。您真体谅。
        手套收回去，攥住了钥匙。
        call RELAPSE
    choice 一只板凳罢了，别多想。
        Nobody：也对。没有人会为一只板凳难过。
        call SHRINK
    choice 锁跑不了。那个高度，像是个孩子的头。
        两点光晃了一下。
        [neutral] Nobody：头发很软。后脑勺有一撮总是翘着。
        它在那里蹲了足足五分钟。那一百九十道锁，只好等着。
        call GROW

part true_route
    Nobody：指得很清楚。手再抬高一点，后排的客人也能看见。

part false_route
    它朝你指的方向望了一会儿。它显然知道那边有什么，还是欠了欠身，去了。

part refused
    Nobody：回绝得很得体。没有就说没有，这样很好。

knot DAY03_END
    call FEE_1
    [pin DAY03_END.24] 整座地牢翻了个身。走廊拧到别处，魔物们被抖回了仓库。
    旧账簿从柜台上颠下来，摊在第三页。
    “第三日。头一期交了。问它为什么替镇子喝水还要收钱，它说，撑。”
    “想想也是。那可是一整条河。”
    goto NEXT_DAY

sub FEE_1
    半夜，柜台正中裂开一道缝，不宽不窄，正好是一枚金币的厚度。
    轻柔的声音：头一期。别紧张，大多数人都过得了头一期。我们一共有过两个人。
    call COLLECT(1)
    金币一枚一枚滚下去，过了很久才听见落水的声音。
    粗重的声音：收讫。
    轻柔的声音：明天起，商店里会有C级的货。你看，我们多盼着你好。
