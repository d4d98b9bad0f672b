// The frame of every visit. Its parts, in the order they play:
//   enter, topics, offer, turn (the stance), then one of true_route, false_route and refused.
// One of grew, shrank and relapsed follows the entrance: a line of narration on what the last stance did.
// A dead visitor's `absent` plays in place of all of them.

// Bonus steps for this visit's checks: higher for what was learnt, lower for somebody who was lied to.
var rapport = 0
var misled_today = []
// Sent the wrong way, came back unhurt, and has not brought it up yet.
var suspicious = []
var ever_misled = []

shared knot $
    if visit.actor in dead
        [hide] {nobody_comes(visit.actor)}
        insert absent [optional]
        goto NEXT_VISITOR
    set current_actor = visit.actor
    set current_scene = visit.id
    set anybody_came = true
    set story_correct = 0
    set rapport = current_actor in ever_misled ? 1 : 2
    if current_actor in pending_revenge
        goto REVENGE
    goto $_ENTER

shared knot $_ENTER
    do scene id={visit.id}
    if current_actor in suspicious
        set rapport = 0
    insert enter
    goto $_RECEPTION

shared knot $_RECEPTION
    if current_actor in grew
        insert grew [optional]
    elif current_actor in shrank
        insert shrank [optional]
    elif current_actor in relapsed
        insert relapsed [optional]
    elif current_actor not in injuries
        call WAITING_{current_actor}
    set grew -= current_actor
    set shrank -= current_actor
    set relapsed -= current_actor
    if current_actor in injuries
        call WOUNDED_{current_actor}
    choice 查看委托
        goto $_COMMISSION
    choice 聊一聊
        if ap > 0
            你把簿子推到一边。聊点什么呢？
        goto $_TOPICS
    choice 打开背包
        goto $_RECEPTION

shared knot $_TOPICS
    if ap == 0
        call OUT_OF_WORDS
        do ap
        goto $_RECEPTION
    insert topics
    choice 先聊到这里
        goto $_RECEPTION
    goto $_TOPICS

shared knot $_COMMISSION
    if current_actor in suspicious
        set suspicious -= current_actor
        call HOLDING_BACK
        call CAUGHT_{current_actor}
    insert offer
    offer
    choice 接受
        set accepted += current_actor
        do quest mode=accept
        do guide route=runtime
        goto $_PARTING
    choice 拒绝
        goto $_RECONSIDER

// Closing the commission screen may only mean that the player wants to talk first.
shared knot $_RECONSIDER
    call UNDECIDED
    choice 让我再想想
        goto $_RECEPTION
    choice 这一单不接了
        set accepted -= current_actor
        do quest mode=refuse
        goto $_PARTING

shared knot $_PARTING
    insert turn
    if current_actor not in accepted
        insert refused
    elif preview_wrong_route
        set misled_today += current_actor
        set suspicious += current_actor
        insert false_route
        // Only now, so that the part can tell a first lie from a later one.
        set ever_misled += current_actor
    else
        insert true_route
    set accepted -= current_actor
    goto NEXT_VISITOR

// `words` must stand in a line just shown: the archive quotes that line.
sub LEARN(words)
    do info key={words}
    set story_correct += 1
    set rapport += 1

sub TEAMWORK
    do cooperate
    do check kind=bonus correct=true
    set rapport += 1

knot ITEMS
    choice 喝下醒神药剂
        do item kind=stimulant
        set ap += 2
        call STIMULANT
    choice 返回
    goto {current_scene}_RECEPTION

sub LENS_GLIMPSE(whole)
    if whole
        镜片里的雾散尽了。你全看见了，看得有点想道歉。该往哪边劝，档案里已经写明。
    else
        你借着擦镜片，飞快地看了一眼。雾很重，只看清一半，都记进了档案。再照一回，也许就看全了。
    do ap

knot LENS
    choice 返回
        goto {current_scene}_RECEPTION
