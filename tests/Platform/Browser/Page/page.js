// Marks the page as ready once its script has run, and offers a function the tests call.
document.getElementById("greeting").textContent = "ready";
window.addNumbers = (a, b) => a + b;
