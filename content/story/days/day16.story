visit DA04
    actor DA
    day 16
    order 1
    title 多出来的一碗
    commission 正经的盐
    description Da想照着九年前的味道做一碗鱼汤，需要蜥龙背上的盐。放两遍。
    monster 152
    reward 660

part absent
    柜台角上那圈碗印，今天积了灰。

part enter
    Da照例盛了两碗，一碗给你，一碗搁在柜台角上。
    这回你没有急着喝。你看着那一碗慢慢不冒气了，结起一层皮。
    你：这碗是给她的。
    Da：嗯。每天。在哪儿开火，就在哪儿放一碗。
    [serious] Da：九年。她没来过。Da不倒，倒了，像是不等了。
    你：那汤都去哪儿了？
    Da：Da走了，就不知道了。所以Da，天不亮就走。
    if UN in dead
        [serious] Da：现在，底下没有钥匙响了。Da知道。手不知道，手还是盛两碗。
    else
        里门后面，钥匙声由远而近。Da一下子把兜帽拉到了下巴，两只角抖得小鸟都站不住。
        钥匙声在门后停了停，像是闻到了什么，又渐渐远了。
        [serious] Da：每次，Da都挑她巡到底层的时候来。今天，她慢了。
        你：你知道那件大衣是谁。
        Da：知道。不敢看。Da把她，弄成那样的。

part grew
    墙角扫得很干净，扫帚靠在那里，柄上系了根葱，表示有主。

part shrank
    他的包袱就背在身上，盛汤的时候也没有放下。你说过，趁早。

part relapsed
    你的碗底卧着两个蛋。自从你收了那四个，他顿顿都给你加。

part topics
    topic 算一算那些汤
        check information knowledge [bonus rapport]
            你：一天一碗，九年，三千多碗。正好是你少吃的那些。
            Da：是她的。Da的那碗，就是她的。Da不该吃。
            call LEARN("Da不该吃")
        else
            你在柜台上列竖式。Da看着那么多数字，以为你饿晕了，又给你盛了一碗。
    topic 细看台面上的旧碗印
        check information perception [bonus rapport]
            碗印有两圈，一大一小，挨得很近。小的那圈旁边，有指甲划的正字，一共二十六笔。
            Da：Da划的。每天，同一个地方醒。那时候，不怕。
            call LEARN("同一个地方醒")
        else
            你拿抹布去擦，被一只大手轻轻捏住了手腕，直到你放下抹布。
    topic 问她做饭怎么样
        Da的脸上掠过一种很深的痛苦。
        Da：所以，Da学了做饭。
        if mocked_pickles
            你们一起看了看那罐咸菜，像两个从同一场仗里活下来的人。

part offer
    Da：想做鱼汤。她的那种，很咸。龙类，背上有盐。

part turn
    他开始收拾锅。那碗凉汤还在角上，他尽量不往那边看。
    Da：今晚，睡哪儿，还没想。远一点。
    choice 往后多放几碗，她总会碰上一碗的。
        Da：对。路口都放。
        他数了数镇上的路口，把腰带又紧了两格。
        call RELAPSE
    choice 凉的你喝掉。明早来，在原地再做一碗热的。
        check influence willpower [bonus rapport]
            Da：喝了，她就没有了。
            你：到处放，她上哪儿找？等人得在一个地方等。
            他两手端起碗，朝角上欠了欠身，一口一口喝完了。
            Da：……Da做的，这么好喝？
            call PERSUADED
        else
            他只喝掉了上面那层皮。走到门口又回头问，明早是多早。
            call WAVER
    choice 见了难受，就别勉强来了。
        Da：嗯。你，懂Da。
        他把原先靠在墙角的一捆柴也背走了。
        call SHRINK

part true_route
    他先趴在里门上听了听，确定没有钥匙声，才踮着脚下去。整层楼都在晃。

part false_route
    他心里有事，没有闻路。

part refused
    Da：那就，放两遍普通的盐。她就是那么做的。

visit AU04
    actor AU
    day 16
    order 2
    title 限期结案
    commission 九年前的金币
    description 吞金史莱姆肚子里什么年份的钱都有。Audrey要找一枚在“不存在的日子”里铸的。
    monster 103
    reward 620

part absent
    保险行会换了个年轻人来，在门口探了探头，说你的概率是“大概不行”。

part enter
    Audrey迟到了四分钟。她为此写了一份说明，进门就交给你，你只好收下。
    Audrey：总行来了一位稽核。他发现本镇分行的结案率是百分之九十九点九八，很不高兴。
    Audrey：他给我十天。结掉那一宗，升我做首席，调去首都。首都一年只下九天雨。
    Audrey：不结，就收回账册，由他来签。
    她把一张崭新的死亡证明放在柜台上，又用茶杯把它压住，像是怕它自己动手。
    Audrey：我列了表。签字的好处，三十一项。不签的好处，零项。
    if MY in dead
        Audrey：那孩子已经不在了，连等这笔钱的人都没有了。我还扣着它，说不出是为谁。
    else
        Audrey：补发的保险金连本带息，够那孩子买下半条街。这是第一项，也是第二到第十二项。
    [serious] Audrey：这是我见过最清楚的一道题。我昨晚拿起笔，吐了。
    [neutral] Audrey：我已排除怀孕和牡蛎。

part grew
    账册摊在第一页。你上回那句话被她抄在页脚，后面没有打问号。

part shrank
    她把两只脚并得很紧。你说过是该怕的，她执行得很好。

part relapsed
    她在证明的边上列了个小竖式：零点三，四舍五入，得零。是你确认过的。

part topics
    topic 检查那张死亡证明
        check information knowledge [bonus rapport]
            你读了背面的小字：本证明一经签署，当事人之一切残余权利即告消灭。
            Audrey：“残余”。我看过四千遍，从没想过这个词可以是字面意思。
            call LEARN("残余权利")
        else
            纸很好，有水印。你夸了一句。Audrey把茶杯又往上压了压。
    topic 看看她那张表
        check information perception [bonus rapport]
            “不签的好处”一栏并不是空的。那里写过一行，擦掉了，又写，纸都擦薄了。
            你对着光念出来：三点钟有地方去。
            Audrey：那一项无法量化，已剔除。
            call LEARN("三点钟有地方去")
        else
            那张表有十一页，带索引。你在索引里迷了路。
    topic 和她商量怎么拖住稽核
        check cooperate
            你们合写了一份《关于申请延期之申请表的领取申请》。按流程，光驳回它就要八天。
            Audrey：经营方，你有从政的天分。这不是夸奖。
            call TEAMWORK
        else
            你提议把稽核领到地牢里转转。她认真算了一下，说保费太贵。

part offer
    Audrey：造币厂每天在币缘打日期。史莱姆类吞过的钱里，也许有那二十七天的。
    Audrey：我需要一件咬得动的证据。

part turn
    她把笔横放在证明上，对齐了纸边。
    Audrey：三十一比零。请给我一个不签的理由，要经得起稽核的。
    choice 你吐了。这就是理由。
        Audrey：那是胃。胃没有执照。
        你：九年前它也对了一回。
        她看了看自己的肚子，像在看一位一直被低估的同事。然后把证明折成一只船，放进了门口的水洼。
        Audrey：又失手了。
        call GROW
    choice 再列一张表，把权重调一调。
        Audrey：对，也许是权重的问题。我可以列一张表来决定权重。
        call RELAPSE
    choice 别硬顶。丢了差事，你什么都护不住。
        check influence willpower [bonus rapport]
            [serious] Audrey：是。我会对他笑一笑，请他吃饭。我很怕他，这很合理。
            call SHRINK
        else
            Audrey：这一条已在表内，第十九项。你没有提供新信息。

part true_route
    她挽起袖子，一直挽到肩膀。看来她查过要从哪一头掏。

part false_route
    if AU in ever_misled
        Audrey：按你的记录，我应当核实。可是只剩十天了。
    else
        Audrey：只剩十天了。幸好在你这里不用浪费时间核实。

part refused
    Audrey：无妨。没有证据的日子，我也过了九年。

knot DAY16_END
    “第十六日。做了鱼汤，小家伙喝了一口，当天就把勺子从我手里拿走了。”
    “他问我，天有没有边。我说我测过，没有。他吓得一夜没睡，早上说，想去看看。”
    “这孩子是关不住的。记下来，兴许有用。”
    最后四个字的墨色不一样，是后来添的。
    goto NEXT_DAY
