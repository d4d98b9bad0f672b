// What a stance does to the visitor. Each adventurer has one attribute that must rise and one that must
// fall before they will take the counter (successionRules in rules.json; the sums are in bible.md).

// The story cannot read attributes, so it keeps its own count of steps towards the counter.
var steps_my = 0
var steps_fe = 0
var steps_dw = 0
var steps_sa = 0
var steps_au = 0
var steps_da = 0
var steps_un = 0

// Where each adventurer's last stance led, until their next visit has shown it.
var grew = []
var shrank = []
var relapsed = []

function steps_of(actor)
    if actor == MY
        return steps_my
    elif actor == FE
        return steps_fe
    elif actor == DW
        return steps_dw
    elif actor == SA
        return steps_sa
    elif actor == AU
        return steps_au
    elif actor == DA
        return steps_da
    return steps_un

// Of the living among `actors`, the one brought furthest; "" when none of them has taken a step.
function furthest(actors)
    let actor = first(actors - dead)
    if actor == ""
        return ""
    let rival = furthest(actors - actor)
    if rival != ""
        if steps_of(rival) > steps_of(actor)
            return rival
    return steps_of(actor) > 0 ? actor : ""

function rising(actor)
    if actor == MY
        return "resolve"
    elif actor == FE
        return "tolerance"
    elif actor == DW
        return "lucidity"
    elif actor == SA
        return "reverence"
    elif actor == AU
        return "courage"
    elif actor == DA
        return "diligence"
    return "benevolence"

function falling(actor)
    if actor == MY
        return "reverence"
    elif actor == FE
        return "courage"
    elif actor == DW
        return "tolerance"
    elif actor == SA
        return "resolve"
    elif actor == AU
        return "lucidity"
    elif actor == DA
        return "benevolence"
    return "diligence"

sub COUNT_STEP
    if current_actor == MY
        set steps_my += 1
    elif current_actor == FE
        set steps_fe += 1
    elif current_actor == DW
        set steps_dw += 1
    elif current_actor == SA
        set steps_sa += 1
    elif current_actor == AU
        set steps_au += 1
    elif current_actor == DA
        set steps_da += 1
    elif current_actor == UN
        set steps_un += 1

sub GROW_BY(points)
    call COUNT_STEP
    do attribute stat={rising(current_actor)} direction=up amount={points}
    do attribute stat={falling(current_actor)} direction=down amount={points}

// Towards the counter, without a check.
sub GROW
    set grew += current_actor
    call GROW_BY(4)

// Towards the counter, after a failed influence check.
sub WAVER
    set grew += current_actor
    call GROW_BY(2)

// Towards the counter, after a successful one. The default amount is the part that a thought can weaken.
sub PERSUADED
    set grew += current_actor
    call GROW_BY(2)
    do attribute stat={rising(current_actor)} direction=up
    do attribute stat={falling(current_actor)} direction=down

// Away: what should rise falls.
sub SHRINK
    set shrank += current_actor
    call SET_BACK

// The same loss when no stance caused it.
sub SET_BACK
    do attribute stat={rising(current_actor)} direction=down amount=4

// Away: what should fall rises.
sub RELAPSE
    set relapsed += current_actor
    do attribute stat={falling(current_actor)} direction=up amount=4
