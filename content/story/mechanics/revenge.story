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
    门闩都插上了，外面又响起了动静。
    if actor in (severe ? came_back_broken : came_back_hurt)
        call RETURN_AGAIN_{actor}
    else
        call RETURN_{actor}(severe)
    if severe
        set came_back_broken += actor
    else
        set came_back_hurt += actor
    call SHRINK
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
        上一回的道歉，你们两个都还记得。这让它很难再用一遍。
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
        你没有往下说“但是”。这花了很大的力气，对方看出来了。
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
    你把礼盒推过去。缎带是你自己系的，系了三遍。
    if revenge_severity == "heavy"
        check revenge_gift
            盒盖掀开，合上，又掀开。
        else
            礼盒飞了回来，正中额头。你捡起来再递，如此四次，直到对方先没了力气。你也没了。
            set ap = 0
    goto REVENGE_GIFT_RESOLVED

knot REVENGE_GIFT_RESOLVED
    东西收下了。里面的点心碎了一半，道歉大抵如此。
    do revenge result=gift
    goto REVENGE_SETTLED

knot REVENGE_COMPENSATE
    你把钱箱倒在柜台上，用账簿从正中间划开，让对方先挑。
    do revenge result=compensate
    goto REVENGE_SETTLED

knot REVENGE_TRAP_CONFIRM
    卷轴在柜台底下，凉得像一截胫骨。撕开它，对面这位就再也不会来了。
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
    set avenged += current_actor
    call PARDON_{current_actor}
    goto {current_scene}_ENTER
