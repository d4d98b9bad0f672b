// A false route that draws blood: the adventurer comes back that evening, and settles it before their next visit.

var badly_wronged = []
// Took their revenge on the player once already.
var avenged = []
// Killed at the counter with the scroll.
var murdered = []
var talked_out = false
// Whose light and severe homecomings have been shown.
var came_back_hurt = []
var came_back_broken = []

sub INJURED_RETURN(actor)
    set current_actor = actor
    set suspicious -= actor
    do return
    let severe = preview_return_state == 2
    call LATE_CALLER(actor)
    if actor in (severe ? came_back_broken : came_back_hurt)
        call RETURN_AGAIN_{actor}
    else
        call RETURN_{actor}(severe)
    if severe
        set came_back_broken += actor
    else
        set came_back_hurt += actor
    call SET_BACK
    let due = next_visit(actor, day)
    if due > 0
        set pending_revenge += actor
        if severe
            set badly_wronged += actor
        do revenge result=scheduled expected_day={due}

// Runs before the visit's own `do scene`, which is what ends the revenge's portrait and music.
knot REVENGE
    set pending_revenge -= current_actor
    set revenge_severity = current_actor in badly_wronged ? "heavy" : "light"
    set badly_wronged -= current_actor
    set talked_out = false
    set rapport = 0
    do return
    do revenge result=begin
    call REVENGE_{current_actor}(revenge_severity == "heavy")
    if current_actor in avenged
        上回是怎么了结的，你们都还记得。同样的软话，这回不那么好使了。
    goto REVENGE_OPTIONS

knot REVENGE_OPTIONS
    choice 认错，把话说开 [if not talked_out]
        goto REVENGE_TALK
    choice 使用致歉礼盒 [pin REVENGE_OPTIONS.0.11]
        goto REVENGE_GIFT
    choice 摸出碎骨卷轴 [pin REVENGE_OPTIONS.0.17]
        goto REVENGE_TRAP_CONFIRM
    choice 赔钱（现有金币的一半）
        goto REVENGE_COMPENSATE

knot REVENGE_TALK
    set talked_out = true
    你：那条路是错的。我指的时候就知道。
    check revenge [bonus current_actor in avenged ? -2 : 0]
        你把后面那个“但是”咽了回去。它很大，咽得对面都听见了。
        do revenge result=forgiven
        goto REVENGE_SETTLED
    你：但是当时的情况……
    if revenge_severity == "heavy"
        柜台在你手边裂开一道缝。靠嘴是过不去了。
        goto REVENGE_OPTIONS
    这个“但是”让你挨了整整一个钟头的数落。今天你再没有力气闲聊了。
    set ap = 0
    do revenge result=endured
    goto REVENGE_SETTLED

knot REVENGE_GIFT
    do item kind=apology_gift
    if seen(REVENGE_GIFT) == 1
        你把礼盒推过去。缎带是你自己系的，系了三遍。
    else
        你把礼盒推过去。缎带一遍就系好了，你为这份熟练感到惭愧。
    if revenge_severity == "heavy"
        check revenge_gift
            盒盖掀开，合上，又掀开。
        else
            礼盒飞了回来，正中额头。你捡起来再递，如此四次。
            对方总算扔不动了。你也累得够呛，今天再没有力气闲聊。
            set ap = 0
    goto REVENGE_GIFT_RESOLVED

knot REVENGE_GIFT_RESOLVED
    if seen(REVENGE_GIFT_RESOLVED) == 1
        东西收下了。里面的点心碎了一半，道歉大抵如此。
    else
        东西收下了。点心是甜的，吃的人没有说甜。
    do revenge result=gift
    goto REVENGE_SETTLED

knot REVENGE_COMPENSATE
    你把钱箱倒在柜台上，用账簿从正中间划开，让对方先挑。
    轻柔的声音：{seen(REVENGE_COMPENSATE) == 1 ? "那一半本来是我的。算了，你们先聊。" : "又是一半。照这么分下去，倒是永远分不完。"}
    do revenge result=compensate
    goto REVENGE_SETTLED

knot REVENGE_TRAP_CONFIRM
    卷轴在柜台底下，凉得像一截胫骨。撕开它，对面的人就死了，没有反悔的余地。
    choice 撕开它 [pin REVENGE_TRAP_CONFIRM.0.9]
        goto REVENGE_TRAP
    choice 把手拿回桌面上
        goto REVENGE_OPTIONS

knot REVENGE_TRAP
    do item kind=bone_trap
    声音不大，像有人踩过一层薄冰。
    call LAST_WORDS_{current_actor}
    set murdered += current_actor
    do revenge result=target_dead residue_gain=2
    do return
    地板合拢，吐出两块深渊残质，像是找零。
    if count(murdered) == 1
        轻柔的声音：哎呀。上一位可从来没用过这个。
    else
        轻柔的声音：你的手比上回稳了。我没有在夸你。
    goto NEXT_VISITOR

knot REVENGE_SETTLED
    call PARDON_{current_actor}(current_actor in avenged)
    set avenged += current_actor
    goto {current_scene}_ENTER
