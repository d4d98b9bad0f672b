// The frame of days and visits that fixture stories share. A story adds START, its visits, and a DAY<n>_END that ends it.

var day = 0
var order = 0

knot NEXT_DAY
    set day += 1
    set order = 0
    set ap = 5
    do day phase=start number={day}
    goto NEXT_VISITOR

knot NEXT_VISITOR
    set order += 1
    if visit_at(day, order) != ""
        goto {visit_at(day, order)}
    do day phase=end
    let evening = "{day < 10 ? "0" : ""}{day}"
    if exists("DAY{evening}_END")
        goto DAY{evening}_END
    goto NEXT_DAY

knot HIDDEN_CANCEL
    goto NEXT_VISITOR

shared knot $
    if visit.actor in dead
        goto NEXT_VISITOR
    set current_actor = visit.actor
    set current_scene = visit.id
    set story_correct = 0
    do scene id={visit.id}
    insert enter
    goto $_RECEPTION

shared knot $_RECEPTION
    客人在等。
    choice 查看委托
        goto $_COMMISSION
    choice 交谈
        goto $_TOPICS
    choice 背包
        goto $_RECEPTION

shared knot $_TOPICS
    insert topics [optional]
    choice 先聊到这里
        goto $_RECEPTION
    goto $_TOPICS

shared knot $_COMMISSION
    offer
    choice 接受
        do quest mode=accept
        do guide route=runtime
        {preview_wrong_route ? "指了假路。" : "指了真路。"}
    choice 拒绝
        do quest mode=refuse
        insert refused
            客人走了。
    goto NEXT_VISITOR

knot ITEMS
    choice 喝下醒神药剂
        do item kind=stimulant
        set ap += 2
    goto {current_scene}_RECEPTION

knot LENS
    choice 返回
        goto {current_scene}_RECEPTION

knot LENS_MY
    do item kind=lens
    if seen(LENS_MY) == 1
        往事记录：Myth（部分缺失）
        一张没画完的图。
        do background level=partial
        goto LENS
    往事记录：Myth
    那张图是她画错的。
    do background level=full
    goto LENS_MY_DONE

knot LENS_MY_DONE
    主属性：勇气
    副属性：理智
    goto LENS

knot LENS_FE
    do item kind=lens
    往事记录：Ferdia
    那杆矛不是他的。
    主属性：勇气
    副属性：理智
    do background level=full
    goto LENS
