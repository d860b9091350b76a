// Garrisons kept as records: orders made as literals, posts and forts made by constructors whose defaults
// stand on their prototypes, members updated by operators, read through the prototypes as data, and written
// up as lines of text.
function Post(name) {
    this.name = name;
    this.troops = 0;
    this.supply = 10;
}
Post.prototype.morale = 50;
Post.prototype.kind = "post";

function Fort(name, walls) {
    this.name = name;
    this.troops = 0;
    this.supply = 20;
    this.walls = walls;
}
Fort.prototype.__proto__ = Post.prototype;
Fort.prototype.kind = "fort";

function main() {
    var posts = [];
    for (var i = 0; i < 300; i++) posts.push(i % 3 == 0 ? new Fort("fort" + i, i % 7) : new Post("post" + i));
    var total = 0;
    for (var round = 0; round < 60; round++) {
        var report = "";
        for (var k = 0; k < posts.length; k++) {
            var post = posts[k];
            var order = {troops: (k * 13 + round) % 50, supply: (k + round) % 5, at: k};
            var step = order.troops % 7;
            post.troops += step;
            post.troops -= order.supply;
            post.supply += 3;
            post.supply -= order.supply;
            if (post.troops > 400) post.troops = 400 - step;
            var strength = post.troops * post.morale + post.supply;
            total += strength % 1000 + post.kind.length + order.at;
            if (k % 10 == 0) report += post.name + ":" + post.kind + "=" + strength + ";";
        }
        total += report.length;
    }
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
