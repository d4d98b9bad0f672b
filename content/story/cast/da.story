sub WAITING_DA
    if day < 12
        Da低着头，免得鹿角碰到吊灯。小鸟在角上打量你。
    elif day < 23
        Da用围裙擦着一只已经很干净的碗。
    elif day < 24
        Da拢着一只手护在胸前，掌心里有很轻的呼吸。
    else
        新来的小鸟还站不惯鹿角。Da把头端得很平。

sub WOUNDED_DA
    let turn = seen(WOUNDED_DA) % 3
    if turn == 1
        [hurt] Da断了一截角，站着的时候得扶着墙。再受一次重伤，他就回不来了。
    elif turn == 2
        [hurt] 鹿角上的鸟一直往下看，看他那只包着布的手。再受一次重伤，他就回不来了。
    else
        [hurt] 他盛汤时先把锅放低，自己也蹲低，起身要起两回。再重伤一次，这口锅就没人端了。

sub CAUGHT_DA
    if seen(CAUGHT_DA) == 1 and DA not in avenged
        [serious] Da：上次，路不对。Da闻出来了。Da还是去了。
        Da：想着，万一你没骗。
    else
        [serious] Da：又不对。今天的汤，你那碗，没有肉。

sub RETURN_DA(severe)
    if severe and day > 23
        [hurt] Da跪倒在门口，怀里护着那张还没捂热的表格。
        Da：Da刚想，好好过。刚想。
    elif severe
        [hurt] Da跪倒在门口，两只手紧紧合着。他慢慢张开，小鸟在里面，抖得厉害。
        Da：打Da，可以。差一点，打到它。
    else
        [hurt] Da站在雨里，毛皮撕开一道口子，怀里的饼碎成了渣，正往下掉。
        Da：碎了。六个人的饭。
    [hurt] 他看了你很久，没有问你吃了没有。

sub RETURN_AGAIN_DA
    [hurt] Da坐在门外的台阶上，背对着你，往伤口上撒盐。他只有盐。
    Da：又信了。Da，学得慢。

sub REVENGE_DA(heavy)
    if heavy
        Da进门没有低头。门楣碎了，吊灯掉下来，他像是没有感觉。
        地牢里所有的魔物同时不叫了。
        Da：Da是猎人。你忘了。Da也快忘了。
    else
        Da把剔骨刀插在柜台上，自己坐到了刀旁边。柜台发出一声哀鸣。
        Da：坏蘑菇，长得像好蘑菇。Da见了，要拔掉。
        Da：你是哪种？

sub PARDON_DA(again)
    if again
        Da：Da不生气了。Da只是，记着。
        他出去蹲了一会儿，等脸色变回来，才重新进门。
    else
        Da：嗯。生气，很饿。不生了。
        他把碰坏的东西一样样扶起来，出去，又低着头重新进来。

sub LAST_WORDS_DA
    if day > 23
        Da：锅，还在火上……
        return
    Da猛地一甩头，把小鸟甩向了门外。
    Da：飞。

sub MOURN_DA
    饭点过了，桥洞底下、墓园门口、镇子各处，还有人端着空碗在等。
    if day > 23
        墙角的灶还是温的。地牢把那点温度留了很多天。
    elif day == 23
        那只老鸟不知怎么挪回了大厅。它找不到鹿角，就卧在了旧账簿上。
    else
        一只很小的褐色的鸟飞进大厅，绕了三圈，找不到鹿角，最后落在那本旧账簿上。
    粗重的声音：{DA in murdered ? "……不该是这么回来的。" : "……还没长大。"}
    这一句，利息没有接。

knot LENS_DA
    do item kind=lens
    if seen(LENS_DA) == 1
        往事记录：Da（部分缺失）
        很黑，很暖，四壁会呼吸。后来有个湿透的人经过，分给他半块……
        ……他在每个地方只睡一夜。天不亮就走，走之前把饭做好。
        do background level=partial
    else
        往事记录：Da
        他是地牢生的，跟着一个湿透的人走了上来，头一回看见天。二十七天后，那个人问了他一个问题，他说了不。
        从此他不敢对任何人说不。谁伸碗他都给，给到自己啃树皮；又不敢在任何地方待到被人指望。
        地牢不吃自己孩子的记性。全镇只有他什么都记得。
        do background level=full
        goto LENS_DA_DONE
    call LENS_GLIMPSE(false)
    goto LENS

knot LENS_DA_DONE
    主属性：勤勉（提高）
    副属性：仁爱（降低）
    继任培养方向：教他给自己留一碗，收钱，定点开火。别夸他无私，也别劝他走。“胆小”的魔物对他有益。
    call LENS_GLIMPSE(true)
    goto LENS

sub ASK_DA
    [neutral] 你：Da，我要问你一句话。你听过一次的。
    [serious] Da：Da知道，说不，会怎样。
    你：所以别为了救我才答应，那不算情愿。只说你想不想。
    if DA in ever_misled
        Da：你骗过Da。这句，没骗。闻得出。
    他回头望了望门外的天，又看了看墙角那个正好能放下一口锅的位置。

sub DECLINE_DA
    [serious] Da：好。Da接。Da接，你别……
    契约上的墨不肯沾纸。它分得清情愿和心疼。
    Da：……Da还是，想跑。

sub SUCCESSION_DA
    [neutral] Da：主人，能出门？
    你：能。看完天再回来。
    Da：那，想。
    他不会写字，按了个手印，盖住了半张契约。
    粗重的声音：……回来了。
    Da：嗯。吃了吗？
    地牢从此有了一日三餐。它吃饱以后，脾气好了很多，再没提过吞谁的事。
    汤三个铜板一碗，概不赊欠，实在没钱的可以洗碗。头一碗永远是厨子自己的。
    他在墙上凿了扇圆窗。每天早上，同一个灶，同一块天。
    if UN not in dead
        柜台角上总多摆着一只碗。如今到了饭点，有人来端。
    开春，鹿角上的窝里多了四个蛋。他一个也没有给人。
