// A business day: the visitors in order, the settlement, whoever comes back, and the night's own scene.

var day = 0
var order = 0
var mourned = []
var anybody_came = false

function name_of(actor)
    if actor == MY
        return "Myth"
    elif actor == FE
        return "Ferdia"
    elif actor == DW
        return "绳匠家那三位"
    elif actor == SA
        return "Sarah"
    elif actor == AU
        return "Audrey"
    elif actor == DA
        return "Da"
    return "Nobody"

function two_digits(n)
    return n < 10 ? "0{n}" : "{n}"

knot NEXT_DAY
    set day += 1
    set order = 0
    set ap = 5
    set misled_today = []
    set anybody_came = false
    do day phase=start number={day}
    goto NEXT_VISITOR

knot NEXT_VISITOR
    set order += 1
    if visit_at(day, order) != ""
        goto {visit_at(day, order)}
    if not anybody_came
        call EMPTY_DAY
    do day phase=end
    goto EVENING

knot EVENING
    let misled = first(misled_today)
    if misled != ""
        set misled_today -= misled
        if misled in wrong_routes
            call INJURED_RETURN(misled)
        goto EVENING
    let lost = first(dead - mourned)
    if lost != ""
        set mourned += lost
        set pending_revenge -= lost
        call MOURN_{lost}
        if lost in suspicious
            call DIED_OF_A_LIE
        goto EVENING
    goto DAY{two_digits(day)}_END

// Where a save resumes when the place it stopped at no longer exists.
knot HIDDEN_CANCEL
    地牢打了个嗝，刚才的事不作数了。
    if day >= 27
        goto END_SELECTION
    goto NEXT_VISITOR
