// What a stance does to the visitor. Each adventurer has one attribute that must rise and one that must
// fall before they will take the counter (successionRules in rules.json; the sums are in bible.md).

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

sub GROW_BY(points)
    do attribute stat={rising(current_actor)} direction=up amount={points}
    do attribute stat={falling(current_actor)} direction=down amount={points}

// Towards the counter, without a check.
sub GROW
    call GROW_BY(4)

// Towards the counter, after a failed influence check.
sub WAVER
    call GROW_BY(2)

// Towards the counter, after a successful one. The default amount is the part that a thought can weaken.
sub PERSUADED
    call GROW_BY(2)
    do attribute stat={rising(current_actor)} direction=up
    do attribute stat={falling(current_actor)} direction=down

// Away: what should rise falls.
sub SHRINK
    do attribute stat={rising(current_actor)} direction=down amount=4

// Away: what should fall rises.
sub RELAPSE
    do attribute stat={falling(current_actor)} direction=up amount=4
