visit SA04
    actor SA
    day 14
    order 1
    title 不开花的坟
    commission 骨花的种子
    description 墓园里每座坟都长骨花，只有一座不长。Sarah要找骨花夫人讨个说法。
    monster 133
    reward 600

part absent
    墓园里最新的那座坟上，骨花开得特别好。没有人给它松土。

part enter
    Sarah：我来投诉。
    她把一只花盆推过来。盆里是土，土里什么也没有。
    Sarah：我的墓园，九百九十一座坟，座座开骨花。金鱼那座都开了，米粒大的一朵。
    Sarah：那位太太的婚姻，开得跟疯了似的。
    Sarah：只有头一座，九年，我浇水，上肥，从别处移栽。移过去，它连夜自己爬回来。
    if UN in dead
        Sarah：你这儿那件大衣倒下的那一夜，它倒是顶出过一点芽。顶到一半又停了，像是有谁不肯签字。
    你：也许因为棺材是空的。
    Sarah：空的我埋过十七口，海难的，叫龙吃了的，都开。骨花不看里头有没有，它只认死没死。
    她说完这句，自己先没了声。
    [serious] Sarah：所以肯定是种子不好。
    Sarah：你别那么看我。肯定是种子。

part grew
    她的眼睛老往下去的台阶上溜。钟是敲给谁听的，她还没琢磨完。

part shrank
    她顺手又朝天花板比了那个手势。跟你干过那一杯，她比得越发熟了。

part relapsed
    她两手都是新磨的血泡。你说挖完就两清，她四天赶了四座。

part topics
    topic 回想药典里的骨花
        check information knowledge [bonus rapport]
            你背得出那一条：骨花，性寒，从不误报。古时候两国交战，拿它核对阵亡名单。
            Sarah：我知道。那一页我撕了。撕了三本。
            call LEARN("从不误报")
        else
            你只记得它可以炖汤，主治“过于乐观”。
    topic 扒开花盆里的土看看
        check information perception [bonus rapport]
            种子好好的，胀鼓鼓的，芽尖顶着壳。它没有死，只是在等。
            [serious] Sarah：每一颗都这样。我挖出来看过几百回了。
            call LEARN("只是在等")
        else
            你扒出半条蚯蚓。Sarah问要不要给它办一个，她正缺数。
    topic 问她挖满一千之后做什么
        Sarah：挖第一千零一座，躺进去试试深浅。
        Sarah：开玩笑的。……我没想过。发誓的时候觉得一千好多啊。
        if sunny_plot
            Sarah：你那块向阳的我没算在里头。你争点气，别给我凑数。

part offer
    Sarah：植物类里有位骨花夫人，我找她换一包新种子。换不来，找她亲戚也行。

part turn
    她抱起花盆，下巴搁在盆沿上。
    Sarah：我订了一批绢花，做得跟真的一样。往那座坟上一插，整个园子就齐了。明天到货。
    choice 插上吧。有始有终，才像你。
        Sarah：对。拿铁丝绑死，看它还爬不爬。
        call RELAPSE
    choice 花懂什么生死，土质问题罢了。
        check influence knowledge [bonus rapport]
            你讲了一通酸碱。她越听越踏实，越踏实越没精神。
            Sarah：是啊。哪有那么多神神道道的。
            call SHRINK
        else
            Sarah：你跟掘墓的讲土？
            你闭嘴了。
    choice 退了吧。九年了，它一直在给你报信。
        [serious] Sarah：我求了那么多回，让祂再说一个字。
        Sarah：祂就给我看一块秃地？
        [neutral] Sarah：……倒真是祂的作风。抠门。
        她把花盆留在了你的窗台上，嘱咐你千万别让它开。
        remember sarah_left_pot
        call GROW

part true_route
    她扛着锹下去了，一路排练着吵架的词。

part false_route
    Sarah：那边连点绿的都没有。好吧，骨花本来也不绿。

part refused
    Sarah：不换也好。换了新种子再不开，我就没得赖了。

visit DW04
    actor DW
    day 14
    order 2
    title 最上面的那个
    commission 除锈的墨
    description Atros的剪刀上有一块九年的锈。据说墨渍史莱姆什么都化得掉。
    monster 102
    reward 520

part absent
    你想剪一截灯芯，找了半天剪刀。然后想起了她，就让灯芯那么烧着了。

part enter
    高先生走到柜台前。Atros掏出四团蜡，弯下腰，熟练地塞进了下面两位的耳朵。
    Atros：跟他们说，底下有女妖唱歌。
    她摘下头盔。你头一回看清她的脸，比你想的年轻得多。
    [serious] Atros：大水那夜，是我守着绞盘。绳子一直在走，走着走着不走了。
    Atros：它绷得像根铁棍，绞盘的腿一根一根从地里拔出来。
    Atros：大姐和二哥都抱着绞盘，他们不会撒手的，他们俩笨，会跟着一起下去。
    Atros：绳子那头在动。一下，一下，一下。她还活着，她在扯绳子，她在叫我们拉。
    Atros：我剪了。只用了一下。我剪东西从来没有那么顺手过。
    Atros：然后我喊，断了。他们就信了。
    她喘了口气。她九年里说的话加起来，大概也没有这么多。
    Atros：从那以后，话一长，我就怕它漏出来。所以都剪短。
    Atros：完了。

part grew
    Lach堵着耳朵，还在往纸条上列问题。你瞥见已经编到了十七号。

part shrank
    Lach堵着耳朵数自己的心跳：一，二，四，五。

part relapsed
    Lach堵着耳朵，还在给大姐捶肩。自从收了你的纸条，他就没停过手。

part topics
    topic 问绳子到底被扯了几下
        check information knowledge [bonus rapport]
            你读过半部《缆绳工艺》，正好是有绳语的那半部。两下是“拉”，三下是“放”。
            Atros：三下。一停。又三下。
            [serious] Atros：……我那年刚学徒。只学到两下。
            call LEARN("又三下")
        else
            Atros：每晚都在扯。数不清了。
            你想不起绳语里有什么讲究。她的右手又开始一张一合，你没敢再问。
    topic 请她把剪刀给你看
        check information willpower [bonus rapport]
            她攥着不放。你摊着手，一直摊到她松开。
            那是一把剪线头的小剪刀。用它剪一根上好的缆绳，少说要铰二十下。
            Atros：可是，只用了一下。我一直想，我是多想让她死。
            call LEARN("只用了一下")
        else
            Atros：不。
            这个字被她剪得只剩半个。
    topic 问她为什么待在最上面
        Atros：得有人，装作没事。脸露在外面的那个。
        Atros：还有，头盔是大姐买的。举高点，她高兴。
        底下的Clot大声问，女妖唱完了没有。

part offer
    Atros：剪刀，有锈。史莱姆类，能化。

part turn
    她把头盔戴回去，手停在Lach耳朵里那团蜡上。
    Atros：他们最近，怪。一个半夜吊沙袋，一个老写纸条。
    Atros：像有事瞒我。我不问。他们做什么，我都原谅。
    choice 你救了他们俩，这就够了。别的不用知道。
        Atros：嗯。不知道，最好。
        她把蜡往里又按了按。
        call SHRINK
    choice 对，一家人就该这样。
        Atros：嗯。哥的脚臭。也原谅。
        call RELAPSE
    choice 连是什么都不问，那叫原谅吗？
        check influence willpower [bonus rapport]
            你：那叫懒得认识他们。
            她的剪刀咔嚓响了一声。你以为自己的头发要少一绺。
            Atros：难听。对。
            她拔出蜡团，冲着下面说：哥，你脚臭。九年了。
            call PERSUADED
        else
            Atros：你，话多。
            可她低头盯着那两顶头盔，盯了一路。
            call WAVER

part true_route
    Clot：女妖唱得好听吗？
    Atros：长。

part false_route
    Atros朝你点了一下头。她很少对人点头，因为会掉下来。

part refused
    Atros：也好。锈着，剪不动。

knot DAY14_END
    “第十四日。绳匠家最小的那个，单独来了一趟。一口气说了半个钟头，真能说。”
    “我教了她绳语。教到三下，她哇的一声。”
    “他们家那半截绳子还在我这儿。我打算在上面打几个结，留个纪念。”
    goto NEXT_DAY
