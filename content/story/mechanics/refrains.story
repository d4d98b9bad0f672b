// Lines that the frame of a visit needs again and again. Each takes its turn, so that none wears thin.

function nobody_comes(actor)
    if actor == MY
        return "门外没有人数步子。"
    elif actor == FE
        return "门口一直亮着，没有谁来把它挡暗。"
    elif actor == DW
        return "高先生没有来，哪一截都没有。"
    elif actor == SA
        return "街上没有铁锹拖地的声音。"
    elif actor == AU
        return "整点过了，没有人敲那三下门。"
    elif actor == DA
        return "到了饭点，没有洋葱味。"
    return "里门后面静悄悄的。"

sub OUT_OF_WORDS
    let turn = seen(OUT_OF_WORDS) % 8
    if turn == 1
        今天的话说完了，嗓子里像塞了一团账单。再想聊，得等明天，或者来一瓶醒神药剂。
    elif turn == 2
        你还想问点什么，张开嘴，只出来一个哈欠。
    elif turn == 3
        嗓子哑了。剩下的力气，刚够办正事。
    elif turn == 4
        你端起杯子，水已经喝干了。今天就聊到这儿。
    elif turn == 5
        下一个问题到了嘴边，又自己回去睡了。
    elif turn == 6
        你听见自己把同一句话说了两遍。该看委托了。
    elif turn == 7
        灯花爆了一下。你这才发觉，舌头已经收工了。
    else
        今天再多聊一句，就得跟利息借了。你闭上了嘴。

sub UNDECIDED
    let turn = seen(UNDECIDED) % 5
    if turn == 1
        委托单还摊在柜台上。接不接，客人在等你一句话。
    elif turn == 2
        你把笔提起来，又搁下了。
    elif turn == 3
        你回头望了望里门，把自己有的魔物又数了一遍。
    elif turn == 4
        委托单的一角被你捻得卷了起来。
    else
        你看看委托单，又看看钱箱。两个都不吭声。

sub HOLDING_BACK
    let turn = seen(HOLDING_BACK) % 3
    if turn == 1
        你伸手去接委托单。那一头没有马上松手。
    elif turn == 2
        委托单递到一半，停住了。
    else
        委托单底下还压着一张纸，是你上回指的那条路。

sub STIMULANT
    let turn = seen(STIMULANT) % 4
    if turn == 1
        味道像有人在你舌头上敲了一下锣。你又有话可说了。
    elif turn == 2
        你捏着鼻子灌下去，耳朵里嗡的一声，问题一个接一个地醒了。
    elif turn == 3
        瓶底写着“一日一瓶”。你用拇指把它盖住，喝了。
    else
        苦味一路走到脚后跟。你清了清嗓子，还能再聊两句。

sub LATE_CALLER(actor)
    let turn = seen(LATE_CALLER) % 3
    if actor == UN
        [hide] 灯都吹了，里门那边又响起了钥匙声，响得不成调。
    elif turn == 1
        [hide] 门闩都插上了，外面又响起了动静。你白天指的那条路，有人走回来了。
    elif turn == 2
        [hide] 你刚铺开毯子，就闻到一股血腥气。
    else
        [hide] 打烊以后，有人敲门。敲得很低，很慢。

sub EMPTY_DAY
    if seen(EMPTY_DAY) == 1
        [hide] 一整天没有开张。你把柜台擦了四遍，魔物们照旧生它们的钱。
    elif seen(EMPTY_DAY) % 2 == 0
        [hide] 天黑了。委托单一张也没有少。
    else
        [hide] 你对着空大厅练了一遍“欢迎光临”，然后打烊。

// After the mourning for somebody who died today on a route that the player knew to be false.
sub DIED_OF_A_LIE
    if seen(DIED_OF_A_LIE) == 1
        [hide] 那条路是你指的，指的时候你就知道不对。这一回，没有人回来找你算账。
        轻柔的声音：省了一盒点心呢。你怎么不高兴？
    else
        [hide] 又是你随手指的一条路。你翻遍账簿，没有哪一栏是记这个的。
