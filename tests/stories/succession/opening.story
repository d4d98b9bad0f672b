// One day without visitors, and then the choice of a successor.
knot START
    开张了。
    goto NEXT_DAY

knot DAY01_END
    goto END_SELECTION

// Never reached, but the shared mechanics need some visit to return to.
visit MY02
    actor MY
    day 2
    order 1
    commission 烛泪
    description 带回一勺烛泪。
    monster 101
    reward 100

part enter
    Myth：有人吗？
